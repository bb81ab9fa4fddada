// The molecular weight calculator: a formula built element by element on the table screen, in
// the window the command loop opens across the top, with the running total on an XOR status line;
// and its help window. The formula lives only as pixels: the state is where the next symbol
// goes, the total and the status text.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "elements/element_tables.h"
#include "screen/screen.h"
#include "state/state.h"
#include "tools/tools.h"
#include "windows/window_pattern.h"

namespace {
constexpr int FormulaLeft = 120;
constexpr int FormulaLimit = 368;  // no symbol starts further right
constexpr int WindowInnerRight = CalculatorX2 - 1;  // inside the window's one-pixel frame
constexpr int SymbolLetter = MediumFont >> 8, CountDigit = SmallFont >> 8;  // cell widths
constexpr int SymbolY = 22, CountY = 27, StatusY = 42;
constexpr char ReadyText[] = "READY, F1 for Help";
constexpr char TooBigText[] = "Molecule too big, PRESS F3  ";
constexpr char FormulaBlanks[] = "                            ";  // 28: x 120 to 399
static_assert(std::size(FormulaBlanks) == 28 + 1);
static_assert(FormulaLeft + 10 * 28 - 1 == WindowInnerRight);
}  // namespace

int16_t FormulaX = FormulaLeft;  // x of the next symbol on the formula line
float MolecularWeight = 0.0f;
char CalculatorStatus[19] = "";

namespace {

const char *const CalculatorKeyLabels[10] = {"Help",  "Select", "Clear", "Find",  nullptr,
                                             nullptr, nullptr,  nullptr, nullptr, "Quit"};

const char *const CalculatorHelpLines[] = {
    "F1 ........... Molecular Wt. Calculator Help",
    "F2 or ENTER .. Selects the element at the cursor,",
    "               then select how many of that element",
    "F3 ........... Clear the calculator",
    "F4 ........... Search for an Element",
    "ARROW Keys ... Moves the cursor to next Element",
    "#1 thru #9 ... Quickly jump around the Table",
    "F10 or ESC ... Quits the Wt. Calculator",
};
static_assert(std::size(CalculatorHelpLines) == 8);

void ShowStatus() { DrawText(FormulaLeft, StatusY, RuleXor, MediumFont, CalculatorStatus); }

// A term is taken while FormulaX is at most 368 and its symbol ends inside the window, at x 399
// or before (every symbol does there: a three-letter one at 368 ends at 397). Its count is
// drawn only where it too ends inside: pixels past the frame would stay on the table, because
// the window restores only the area it covered.
bool Fits(int width) { return FormulaX + width - 1 <= WindowInnerRight; }

// The message replaces the formula rows; FormulaX stays past 368, so only F3 lets the formula
// go on.
void ShowTooBig() {
    DrawText(FormulaLeft, 20, RuleOpaque, MediumFont, FormulaBlanks);
    DrawText(FormulaLeft, 24, RuleOpaque, MediumFont, TooBigText);
}

// The count list: "1" to "99", "1" highlighted; every ending key takes the highlighted row.
int AskCount(const char *symbol) {
    InitDialog(&ListDialog);
    for (int i = 0; i < 99; ++i) AddListItem(&ListDialog, 0, ListAppend, AtomicNumberText[i]);
    char title[32];
    std::snprintf(title, sizeof title, "How Many %s Atoms?", symbol);
    ShowDialog(&ListDialog, 402, 15, title);
    RunDialog(&ListDialog, nullptr);
    int row = GetListSelection(&ListDialog, 0);
    CloseDialog(&ListDialog);
    return (row >= 0 && row < 99) ? row + 1 : 1;
}

// The symbol stands in the formula before the count is asked; a count above 1 follows it as a
// subscript. A count that would reach past the window gives the message instead, and the term
// keeps that count in the total. The total is the previous total plus the product, rounded
// once to single precision.
void AddElement() {
    int element = CurrentElement;
    const char *symbol = ElementSymbol[element];
    int letters = int(std::strlen(symbol));
    if (FormulaX > FormulaLimit || !Fits(SymbolLetter * letters)) {
        ShowTooBig();
        return;
    }
    DrawText(FormulaX, SymbolY, RuleOpaque, MediumFont, symbol);
    FormulaX = int16_t(FormulaX + SymbolLetter * letters + 2);
    int count = AskCount(symbol);
    if (count > 1) {
        char digits[4];
        int width = std::snprintf(digits, sizeof digits, "%d", count) * CountDigit;
        if (Fits(width)) {
            DrawText(FormulaX, CountY, RuleOpaque, SmallFont, digits);
            FormulaX = int16_t(FormulaX + (count < 10 ? 10 : 20));
        } else {
            ShowTooBig();
        }
    }
    double total = double(count) * double(AtomicWeight[element]) + double(MolecularWeight);
    MolecularWeight = float(total);
    std::snprintf(CalculatorStatus, sizeof CalculatorStatus, "Mwt = %.4f", double(MolecularWeight));
}

// Back to Ready; the two rows of blanks wipe the formula and any overflow message.
void ClearFormula() {
    ResetFormula();
    DrawText(FormulaLeft, SymbolY, RuleOpaque, MediumFont, FormulaBlanks);
    DrawText(FormulaLeft, CountY, RuleOpaque, MediumFont, FormulaBlanks);
}

// The pointer on the table: a press on the cursor's element adds it as Enter does.
void PressOnTable() {
    if (MoveCursorToPress()) AddElement();
}

// One row per key; a key without a row does nothing. The digits are handled by their table.
const KeyCommand CalculatorCommands[] = {
    {CharEnter, AddElement},
    {KeyF2, AddElement},
    {KeyF1, ShowCalculatorHelp},
    {KeyF3, ClearFormula},
    {KeyF4, SearchElement},
    {KeyUp, CursorUp},
    {KeyDown, CursorDown},
    {KeyLeft, CursorLeft},
    {KeyRight, CursorRight},
    {KeyPointer, PressOnTable},
};

}  // namespace

void ResetFormula() {
    FormulaX = FormulaLeft;
    MolecularWeight = 0.0f;
    std::snprintf(CalculatorStatus, sizeof CalculatorStatus, "%s", ReadyText);
}

// The cursor and the status line are shown only while a key is awaited, and removed before the
// key is acted on, so every change shows at the next pass.
void RunWeightCalculator() {
    for (;;) {
        ShowKeyLabels(CalculatorKeyLabels);
        ToggleSelectedElement();
        ShowStatus();
        uint16_t code = ReduceKey(GetKey());
        ToggleSelectedElement();
        ShowStatus();
        if (code == CharEscape || code == KeyF10) return;
        DispatchKey(CalculatorCommands, int(std::size(CalculatorCommands)), code);
    }
}

void ShowCalculatorHelp() {
    int width = TextWidth(MediumFont, CalculatorHelpLines[2]);
    int left = CentredLeft(width);
    WindowHandle window =
        OpenWindow(WinPopup, left - 10, 30, left + width + 10, 175, "M W C   H e l p");
    for (int i = 0; i < int(std::size(CalculatorHelpLines)); ++i)
        DrawText(left, 50 + 15 * i, RuleOpaque, MediumFont, CalculatorHelpLines[i]);
    WaitAndClose(window, PressAnyKeyLabels);
}
