// The general information window: the element's heading in large letters and its four
// description lines, each centred on the screen, in a window around the widest of them.
#include <cstdio>

#include "elements/element_tables.h"
#include "platform/pal.h"
#include "screen/screen.h"
#include "state/state.h"
#include "windows/window_pattern.h"
#include "windows/windows.h"

namespace {
constexpr int TextCount = 5;       // the heading and the four description lines
constexpr int HeadingSize = 32;  // "%s - %s - %s": at most 24 characters (104 - Rutherfordium - Rf)
constexpr int InfoStyle = WinPopupBold;
constexpr int Margin = 5;          // on each side of the widest text
constexpr int InfoTop = 50, InfoBottom = 150;
constexpr int TextY[TextCount] = {70, 85, 100, 115, 130};
constexpr int TextFont[TextCount] = {LargeFont, MediumFont, MediumFont, MediumFont, MediumFont};

char Heading[HeadingSize];
}  // namespace

void ShowGeneralInfoWindow() {
    std::snprintf(Heading, sizeof Heading, "%s - %s - %s", AtomicNumberText[CurrentElement],
                  ElementName[CurrentElement], ElementSymbol[CurrentElement]);
    const char *const *lines = DescriptionLines[CurrentElement];
    const char *texts[TextCount] = {Heading, lines[0], lines[1], lines[2], lines[3]};

    int widths[TextCount], lefts[TextCount];
    int widest = MeasureTexts(TextCount, texts, TextFont, widths, lefts);
    int left = lefts[widest], width = widths[widest];

    WindowHandle window = OpenWindow(InfoStyle, left - Margin, InfoTop, left + width + Margin,
                                     InfoBottom, "General Information");
    // Every text at its own centred edge, not at the widest one's.
    for (int i = 0; i < TextCount; ++i)
        DrawText(lefts[i], TextY[i], RuleOpaque, TextFont[i], texts[i]);
    WaitAndClose(window, PressAnyKeyLabels);
}
