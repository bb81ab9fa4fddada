// The all data window through kiv-headless: seventeen property lines as one block at the left
// edge of the widest text, the element named in the title bar, any key closing it and putting
// the screen back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "elements/element_tables.h"
#include "elements/elements.h"
#include "state/state.h"
#include "tests/headless_run.h"
#include "tests/trace_words.h"
#include "tests/window_checks.h"

namespace {
constexpr int LineCount = 17;
constexpr int OpeningLines = 1 + LineCount + 1 + LineCount + 3;  // widths, window, texts, end

// Every opening of the window in the run: the calls from the title's width to the close.
std::vector<std::vector<std::string>> Openings(const std::vector<std::string> &lines) {
    return TraceRuns(lines, Call("TextWidth", {MediumFont}) + " ", OpeningLines);
}

// The seventeen plain lines of the element, from the property-line formatter of this build with
// the element's own classification.
std::vector<std::string> PlainLines(int element) {
    int16_t saved = CurrentElement;
    CurrentElement = int16_t(element);
    ClassifyElement(element);
    std::vector<std::string> lines;
    for (int code = 1; code <= LineCount; ++code) {
        char line[50] = "";
        FormatPropertyLine(code, PlainForm, line);
        lines.push_back(line);
    }
    CurrentElement = saved;
    return lines;
}

std::string RightPresses(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += "Right ";
    return keys;
}

// What one opening for the element must call: the title measured in the title bar's font, each
// line in SmallFont, the window 15 pixels beyond the first of the widest texts, every line at
// that text's left edge, 10 pixels apart from y 16.
std::vector<std::string> ExpectedOpening(int element, int handle) {
    std::string title = std::string(ElementName[element]) + " - " + ElementSymbol[element];
    std::vector<std::string> texts = {title};
    std::vector<std::string> lines = PlainLines(element);
    texts.insert(texts.end(), lines.begin(), lines.end());
    std::vector<int> widths;
    int widest = 0;
    for (int i = 0; i <= LineCount; ++i) {
        widths.push_back(int(texts[i].size()) * (i == 0 ? 10 : 8));
        if (widths[i] > widths[widest]) widest = i;
    }
    int left = (ScreenWidth - widths[widest]) / 2;
    std::vector<std::string> calls;
    for (int i = 0; i <= LineCount; ++i) {
        int font = i == 0 ? MediumFont : SmallFont;
        calls.push_back(Returning(Call("TextWidth", {font, texts[i]}), widths[i]));
    }
    int right = left + widths[widest] + 15;
    calls.push_back(
        Returning(Call("OpenWindow", {WinPopupBold, left - 15, 1, right, 188, title}), handle));
    for (int n = 1; n <= LineCount; ++n)
        calls.push_back(Call("DrawText", {left, 6 + 10 * n, RuleOpaque, SmallFont, texts[n]}));
    calls.push_back(PressAnyKeyLine);
    calls.push_back(GetKeyLine(KeyEscape));
    calls.push_back("CloseWindow " + std::to_string(handle));
    return calls;
}

TEST(AllDataWindow, WorkedExamplesGiveTheirWindows) {
    struct Case {
        const char *name;
        std::string keys;  // move, then open
        std::string window;
        int widest;              // the line that decides the window
        std::string widestDraw;  // as drawn, at the common left edge
    } cases[] = {
        {"hydrogen", "F4",
         Returning(Call("OpenWindow", {WinPopupBold, 189, 1, 451, 188, "Hydrogen - H"}), 1), 8,
         Call("DrawText", {204, 86, RuleOpaque, SmallFont,
                           "SPECIFIC HEAT: 3.450 cal/g/\xF8"
                           "C"})},
        // The widest line of any element, 288 pixels.
        {"tellurium by digit and arrows", "6 Left Left F4",
         Returning(Call("OpenWindow", {WinPopupBold, 161, 1, 479, 188, "Tellurium - Te"}), 1), 17,
         Call("DrawText",
              {176, 176, RuleOpaque, SmallFont, "TYPICAL USE: Vulcanization of Rubber"})},
        {"tellurium by 51 Right presses", RightPresses(51) + "F4",
         Returning(Call("OpenWindow", {WinPopupBold, 161, 1, 479, 188, "Tellurium - Te"}), 1), 17,
         Call("DrawText",
              {176, 176, RuleOpaque, SmallFont, "TYPICAL USE: Vulcanization of Rubber"})},
        // Two lines of 224 pixels, e-CONFIG and DISCOVERED BY: the first of them decides.
        {"element 112", "Left F4",
         Returning(Call("OpenWindow", {WinPopupBold, 193, 1, 447, 188, "Ununbium - Uub"}), 1), 6,
         Call("DrawText", {208, 66, RuleOpaque, SmallFont, "e-CONFIG: [Rn] 5f14 6d10 7s2"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run = RunHeadless(c.keys + " Esc Esc");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::vector<std::string>> openings = Openings(run.TraceLines());
        ASSERT_EQ(openings.size(), 1u) << run.trace;
        EXPECT_EQ(openings[0][18], c.window);
        EXPECT_EQ(openings[0][18 + c.widest], c.widestDraw);
    }
}

TEST(AllDataWindow, ElementOneHundredTwelveShowsItsMissingValues) {
    HeadlessRun run = RunHeadless("Left F4 Esc Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> openings = Openings(run.TraceLines());
    ASSERT_EQ(openings.size(), 1u);
    std::vector<std::string> draws(openings[0].begin() + 19, openings[0].begin() + 36);
    EXPECT_EQ(
        std::count_if(draws.begin(), draws.end(),
                      [](const std::string &l) { return l.find("---") != std::string::npos; }),
        9);
    EXPECT_EQ(draws[2], Call("DrawText", {208, 36, RuleOpaque, SmallFont,
                                          "MELTING POINT: --- \xF8"
                                          "C"}));
    EXPECT_EQ(draws[4], Call("DrawText", {208, 56, RuleOpaque, SmallFont, "DENSITY: --- g/ml"}));
    EXPECT_EQ(draws[16], Call("DrawText", {208, 176, RuleOpaque, SmallFont, "TYPICAL USE: None"}));
}

// All 112 elements in one run, reached by arrow keys: the lines are the element's own, with its
// own classification, in code order, and every window follows the rule and fits the screen.
TEST(AllDataWindow, EveryElementFollowsTheRuleAndFitsTheScreen) {
    const char *labels[LineCount] = {
        "ATOMIC NUMBER: ", "ATOMIC WEIGHT: ", "MELTING POINT: ",   "BOILING POINT: ",
        "DENSITY: ",       "e-CONFIG: ",      "OXIDATION STATES: ", "SPECIFIC HEAT: ",
        "ELECTRONEGATIVITY: ", "NATURAL STATE: ", "FAMILY: ",      "CRYSTAL STRUCT: ",
        "ACID/BASE PROP: ", "ELECT. CONDUCTANCE: ", "DISCOVERED BY: ", "DATE DISCOVERED: ",
        "TYPICAL USE: "};
    std::string keys = "F4 Esc";
    for (int i = 1; i < ElementCount; ++i) keys += " Right F4 Esc";
    HeadlessRun run = RunHeadless(keys + " Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> openings = Openings(run.TraceLines());
    ASSERT_EQ(openings.size(), std::size_t(ElementCount));
    for (int i = 0; i < ElementCount; ++i) {
        SCOPED_TRACE(ElementName[i]);
        EXPECT_EQ(openings[i], ExpectedOpening(i, i + 1));
        for (int n = 1; n <= LineCount; ++n)
            EXPECT_NE(
                openings[i][18 + n].find(Call("", {RuleOpaque, SmallFont}) + " \"" + labels[n - 1]),
                std::string::npos)
                << openings[i][18 + n];
        ExpectWindowFitsTheScreen(openings[i][18]);
    }
}

TEST(AllDataWindow, AnyKeyClosesItPutsTheScreenBackAndIsConsumed) {
    ExpectEveryKeyOnlyCloses("Right Down", "F4",
                             {"Esc", "Enter", "F10", "F4", "F8", "Menu", "A-F10", "S-F1", "Down",
                              "5", "q", "Tab", "0x0000"},
                             "InvertBox 562 27 588 43");  // neon
}
}  // namespace
