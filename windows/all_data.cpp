// The all data window: the seventeen property lines of the element in code order, as one block
// at the left edge of the widest text, under a title bar that names the element.
#include <cstdio>

#include "elements/element_tables.h"
#include "elements/elements.h"
#include "platform/pal.h"
#include "screen/screen.h"
#include "state/state.h"
#include "windows/window_pattern.h"
#include "windows/windows.h"

namespace {
constexpr int LineCount = 17;      // property codes 1 to 17
constexpr int LineSize = 50;       // a plain line is at most 36 characters
constexpr int TitleSize = 40;      // "%s - %s": at most 18 characters (Rutherfordium - Rf)
constexpr int AllDataStyle = WinPopupBold;
constexpr int Margin = 15;         // on each side of the widest text
constexpr int AllDataTop = 1, AllDataBottom = 188;
constexpr int FirstLineY = 16, LineStep = 10;  // line n at 6 + 10 n

char Title[TitleSize];
char AllDataText[LineCount][LineSize];  // keep their text between openings
}  // namespace

void ShowAllDataWindow() {
    std::snprintf(Title, sizeof Title, "%s - %s", ElementName[CurrentElement],
                  ElementSymbol[CurrentElement]);

    // The title is measured in the title bar's font so that a long name widens the window.
    const char *texts[1 + LineCount] = {Title};
    int fonts[1 + LineCount] = {MediumFont};
    for (int n = 1; n <= LineCount; ++n) {
        FormatPropertyLine(n, PlainForm, AllDataText[n - 1]);
        texts[n] = AllDataText[n - 1];
        fonts[n] = SmallFont;
    }
    int widths[1 + LineCount], lefts[1 + LineCount];
    int widest = MeasureTexts(1 + LineCount, texts, fonts, widths, lefts);
    int left = lefts[widest], width = widths[widest];

    WindowHandle window = OpenWindow(AllDataStyle, left - Margin, AllDataTop,
                                     left + width + Margin, AllDataBottom, Title);
    for (int n = 1; n <= LineCount; ++n)
        DrawText(left, FirstLineY + LineStep * (n - 1), RuleOpaque, SmallFont, texts[n]);
    WaitAndClose(window, PressAnyKeyLabels);
}
