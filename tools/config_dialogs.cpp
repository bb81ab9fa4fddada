// The configuration dialogs: the panel's two display lines and the nine data-card lines. Each
// choice is one pick list whose row number is the PropertyCode stored; both dialogs end by
// writing the settings file.
#include <cstddef>
#include <iterator>

#include "platform/pal.h"
#include "screen/screen.h"
#include "state/state.h"
#include "tools/tools.h"
#include "windows/window_pattern.h"
#include "windows/windows.h"

namespace {
// Rows 1 to 17 of every choice list, in PropertyCode order; row 0 is the list's own blank row.
constexpr char PropertyRows[] =
    "|Atomic Number|Atomic Weight|Melting Point|Boiling Point|Density|Electron Configuration"
    "|Oxidation States|Specific Heat|Electronegativity|Natural State|Family|Crystal Structure"
    "|Acid/Base Properties|Electrical Conductance|Discoverer|Date Discovered|Typical Use";
constexpr std::size_t LongestBlankRow = 20;  // "Blank Display Line 1"

struct ChoiceList {
    char text[LongestBlankRow + sizeof PropertyRows];
};

constexpr ChoiceList MakeChoiceList(const char *blankRow) {
    ChoiceList list{};
    std::size_t n = 0;
    for (const char *p = blankRow; *p != '\0'; ++p) list.text[n++] = *p;
    for (const char *p = PropertyRows; *p != '\0'; ++p) list.text[n++] = *p;
    return list;
}

constexpr int CountRows(const ChoiceList &list) {
    int rows = 1;
    for (char c : list.text) rows += c == '|';
    return rows;
}

constexpr bool HasHotLetter(const ChoiceList &list) {
    for (char c : list.text)
        if (c == '&') return true;
    return false;
}

// One list per setting, in the order of the settings file.
constexpr ChoiceList PropertyChoiceList[] = {
    MakeChoiceList("Blank Display Line 1"),  //  0  DisplayLine1
    MakeChoiceList("Blank Display Line 2"),  //  1  DisplayLine2
    MakeChoiceList("Make Line 1 Blank"),     //  2  CardLine[1]
    MakeChoiceList("Make Line 2 Blank"),     //  3  CardLine[2]
    MakeChoiceList("Make Line 3 Blank"),     //  4  CardLine[3]
    MakeChoiceList("Make Line 4 Blank"),     //  5  CardLine[4]
    MakeChoiceList("Make Line 5 Blank"),     //  6  CardLine[5]
    MakeChoiceList("Make Line 6 Blank"),     //  7  CardLine[6]
    MakeChoiceList("Make Line 7 Blank"),     //  8  CardLine[7]
    MakeChoiceList("Make Line 8 Blank"),     //  9  CardLine[8]
    MakeChoiceList("Make Line 9 Blank"),     // 10  CardLine[9]
};
static_assert(std::size(PropertyChoiceList) == 11);
static_assert([] {
    for (const ChoiceList &list : PropertyChoiceList)
        if (CountRows(list) != 18 || HasHotLetter(list)) return false;
    return true;
}());

constexpr int FirstCardList = 2;  // PropertyChoiceList index of card line 1
constexpr int ShownRows = 8;

const char *const CardLineKeyLabels[10] = {"Line 1", "Line 2", "Line 3", "Line 4", "Line 5",
                                           "Line 6", "Line 7", "Line 8", "Line 9", "View"};

struct Instruction {
    int x, y, font;
    const char *text;
};

const Instruction Instructions[] = {
    {110, 40, LargeFont, "INSTRUCTIONS"},                                       // 0
    {70, 60, MediumFont, "Press F1 - F9 to configure a line."},                 // 1
    {70, 80, MediumFont, "Then: UP/DOWN arrow keys and ENTER, selects the"},    // 2
    {70, 95, MediumFont, "property to display in a line"},                      // 3
    {70, 115, MediumFont, "Press F10 to view the current Data Card Setup."},    // 4
    {70, 135, MediumFont, "Press ESC when done."},                              // 5
};
static_assert(std::size(Instructions) == 6);

// Escape in the list is not a cancel: it delivers -1, stored like any other code.
int16_t ChooseProperty(int list, int x, int y) {
    return int16_t(PickList(PropertyChoiceList[list].text, x, y, 0, ShownRows));
}

// F1 to F9 give 1 to 9; any other code 0.
int CardLineKey(uint16_t code) {
    if ((code & 0xFF) != 0 || code < KeyF1 || code > KeyF9) return 0;
    return (code - KeyF1) / 0x100 + 1;
}
}  // namespace

void ConfigureDisplayLines() {
    ShowKeyLabels(BlankKeyLabels);
    DisplayLine1 = ChooseProperty(0, 30, 45);
    DisplayLine2 = ChooseProperty(1, 335, 45);  // offered also after Escape in the first
    SaveSettings();
}

// Stays open until Escape; the pick lists and the card preview open over the window and put it
// back when they close. The file is written on every way out, changed or not.
void ConfigureDataCard() {
    WindowHandle window = OpenWindow(WinPopup, 30, 1, 600, 188, "Data Card Configuration");
    for (const Instruction &line : Instructions)
        DrawText(line.x, line.y, RuleOpaque, line.font, line.text);
    for (;;) {
        ShowKeyLabels(CardLineKeyLabels);
        uint16_t code = ReduceKey(GetKey());
        if (int n = CardLineKey(code); n != 0) {
            CardLine[n] = ChooseProperty(FirstCardList + n - 1, 165, 25);
        } else if (code == KeyF10) {
            ShowUserDataCard();
        } else if (code == CharEscape) {
            break;
        }
    }
    SaveSettings();
    CloseWindow(window);
}
