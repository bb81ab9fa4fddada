// The user data card: the element's heading and the nine property lines the user chose, drawn as
// one block at the left edge of the widest text, so the block is centred by its widest line.
#include <cstdio>

#include "elements/element_tables.h"
#include "elements/elements.h"
#include "platform/pal.h"
#include "screen/screen.h"
#include "state/state.h"
#include "windows/window_pattern.h"
#include "windows/windows.h"

namespace {
constexpr int CardLineCount = 9;
constexpr int CardLineSize = 50;  // a plain line is at most 36 characters
constexpr int HeadingSize = 40;   // "%s - %s": at most 18 characters (Rutherfordium - Rf)
constexpr int CardStyle = WinPopupBold;
constexpr int Margin = 15;        // on each side of the widest text
constexpr int CardTop = 1, CardBottom = 188;
constexpr int HeadingY = 20;
constexpr int FirstLineY = 37, LineStep = 17;

char Heading[HeadingSize];
char CardText[CardLineCount][CardLineSize];  // keep their text between openings

// Each opening formats every line afresh; the formatter writes every code, one it does not know
// (-1 from a cancelled choice, or a hand-edited code beyond 17) as the blank line.
void FormatCardLines() {
    for (int n = 1; n <= CardLineCount; ++n)
        FormatPropertyLine(CardLine[n], PlainForm, CardText[n - 1]);
}
}  // namespace

void ShowUserDataCard() {
    std::snprintf(Heading, sizeof Heading, "%s - %s", ElementName[CurrentElement],
                  ElementSymbol[CurrentElement]);
    FormatCardLines();

    const char *texts[1 + CardLineCount] = {Heading};
    int fonts[1 + CardLineCount] = {LargeFont};
    for (int n = 1; n <= CardLineCount; ++n) {
        texts[n] = CardText[n - 1];
        fonts[n] = MediumFont;
    }
    int widths[1 + CardLineCount], lefts[1 + CardLineCount];
    int widest = MeasureTexts(1 + CardLineCount, texts, fonts, widths, lefts);
    int left = lefts[widest], width = widths[widest];

    WindowHandle window = OpenWindow(CardStyle, left - Margin, CardTop, left + width + Margin,
                                     CardBottom, "User Datacard");
    DrawText(lefts[0], HeadingY, RuleOpaque, LargeFont, Heading);
    for (int n = 1; n <= CardLineCount; ++n) {
        DrawText(left, FirstLineY + LineStep * (n - 1), RuleOpaque, MediumFont, texts[n]);
    }
    WaitAndClose(window, PressAnyKeyLabels);
}
