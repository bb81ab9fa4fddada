// The program's help window, which lists the keys of the main screen, and its About window,
// which names the program, its release and its authors. Both draw fixed texts only.
#include "platform/pal.h"
#include "screen/screen.h"
#include "windows/window_pattern.h"
#include "windows/windows.h"

#include <iterator>

namespace {
constexpr int HelpStyle = WinPopup;
constexpr int HelpMargin = 10;
constexpr int HelpTop = 25, HelpBottom = 185;
constexpr int HelpFirstY = 40, HelpStep = 12;
constexpr int HelpWidestLine = 5;  // line 6, "F6 ... (MWC)", 52 characters

const char *const HelpLines[] = {
    "F1 .......... This Help Screen",
    "F2 .......... General Info for the Selected Element",
    "F3/ENTER .... User data for the Selected Element",
    "F4 .......... All data for the Selected Element",
    "F5 .......... Search for an Element",
    "F6 .......... Activate the Molecular Wt. Calc. (MWC)",
    "F7 .......... View the Element States",
    "F8 .......... View the Element Families",
    "F9 .......... Set up the User Configuration",
    "F10 or ESC .. Quits the Program",
    "ARROW Keys .. Moves the cursor to next Element",
    "#1 thru #9 .. Quickly jump around the Table",
};
static_assert(std::size(HelpLines) == 12);

constexpr int AboutStyle = WinPopup;
constexpr int AboutMargin = 15;
constexpr int AboutTop = 30, AboutBottom = 160;

// The title, then the edition, the authorship credit, the contact and the platform layer's
// notice. A MediumFont line may have at most 59 characters for the window and its shadow to
// stay on the screen.
const char *const AboutLines[] = {
    "Kivarra",
    "Freeware Edition, Version 3.30, November 1998",
    "By the Kivarra developers, using its palmtop library layer",
    "Comments welcome through the project's issue tracker",
    "Platform layer (c) the Kivarra developers",
};
static_assert(std::size(AboutLines) == 5);
constexpr int AboutFont[] = {LargeFont, MediumFont, MediumFont, MediumFont, MediumFont};
constexpr int AboutY[] = {55, 85, 105, 125, 145};
static_assert(std::size(AboutFont) == std::size(AboutLines));
static_assert(std::size(AboutY) == std::size(AboutLines));
}  // namespace

// The lines share one left edge, that of the longest line centred on the screen. The key-label
// bar keeps the main screen's labels, which the help describes.
void ShowHelpWindow() {
    int width = TextWidth(MediumFont, HelpLines[HelpWidestLine]);
    int left = CentredLeft(width);
    WindowHandle window = OpenWindow(HelpStyle, left - HelpMargin, HelpTop,
                                     left + width + HelpMargin, HelpBottom,
                                     "P r o g r a m   H e l p");
    for (int n = 0; n < int(std::size(HelpLines)); ++n)
        DrawText(left, HelpFirstY + HelpStep * n, RuleOpaque, MediumFont, HelpLines[n]);
    WaitAndClose(window, nullptr);
}

// Every line is centred on the screen; the window sits around the widest with equal margins.
void ShowAboutWindow() {
    constexpr int count = int(std::size(AboutLines));
    int widths[count], lefts[count];
    int widest = MeasureTexts(count, AboutLines, AboutFont, widths, lefts);
    int left = lefts[widest], width = widths[widest];
    WindowHandle window = OpenWindow(AboutStyle, left - AboutMargin, AboutTop,
                                     left + width + AboutMargin, AboutBottom,
                                     "A b o u t   K I V");
    for (int i = 0; i < count; ++i)
        DrawText(lefts[i], AboutY[i], RuleOpaque, AboutFont[i], AboutLines[i]);
    WaitAndClose(window, PressAnyKeyLabels);
}
