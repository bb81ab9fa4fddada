// The general information window through kiv-headless: the heading and the four description
// lines each centred on the screen, the window around the widest of them, any key closing it and
// putting the screen back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "elements/element_tables.h"
#include "tests/headless_run.h"
#include "tests/trace_words.h"
#include "tests/window_checks.h"

namespace {
constexpr int OpeningLines = 14;  // 5 widths, the window, 5 texts, labels, the key, the close

// Every opening of the window in the run: the calls from its heading's width to its close.
std::vector<std::vector<std::string>> Openings(const std::vector<std::string> &lines) {
    return TraceRuns(lines, Call("TextWidth", {LargeFont}) + " ", OpeningLines);
}

// What one opening for the element must call, worked out from its own tables: each text centred
// on the 640-pixel screen, the window 5 pixels beyond the first of the widest texts.
std::vector<std::string> ExpectedOpening(int element, int handle) {
    std::string heading = std::string(AtomicNumberText[element]) + " - " + ElementName[element] +
                          " - " + ElementSymbol[element];
    std::vector<std::string> texts = {heading};
    for (int n = 0; n < 4; ++n) texts.push_back(DescriptionLines[element][n]);
    std::vector<int> widths, lefts;
    int widest = 0;
    for (int i = 0; i < 5; ++i) {
        widths.push_back(int(texts[i].size()) * (i == 0 ? 16 : 10));
        lefts.push_back((ScreenWidth - widths[i]) / 2);
        if (widths[i] > widths[widest]) widest = i;
    }
    std::vector<std::string> calls;
    const int fonts[5] = {LargeFont, MediumFont, MediumFont, MediumFont, MediumFont};
    for (int i = 0; i < 5; ++i)
        calls.push_back(Returning(Call("TextWidth", {fonts[i], texts[i]}), widths[i]));
    int x1 = lefts[widest] - 5, x2 = lefts[widest] + widths[widest] + 5;
    calls.push_back(Returning(
        Call("OpenWindow", {WinPopupBold, x1, 50, x2, 150, "General Information"}), handle));
    const int ys[5] = {70, 85, 100, 115, 130};
    for (int i = 0; i < 5; ++i)
        calls.push_back(Call("DrawText", {lefts[i], ys[i], RuleOpaque, fonts[i], texts[i]}));
    calls.push_back(PressAnyKeyLine);
    calls.push_back(GetKeyLine(KeyEscape));
    calls.push_back("CloseWindow " + std::to_string(handle));
    return calls;
}

TEST(GeneralInfoWindow, WorkedExamplesGiveTheirWindowsAndCentredEdges) {
    struct Case {
        const char *name;
        const char *keys;  // move, then open
        std::string window;
        std::vector<std::string> draws;  // the five texts as drawn
    } cases[] = {
        // The third description line, 59 characters, is the widest.
        {"hydrogen",
         "F2",
         Returning(Call("OpenWindow", {WinPopupBold, 20, 50, 620, 150, "General Information"}), 1),
         {Call("DrawText", {192, 70, RuleOpaque, LargeFont, "1 - Hydrogen - H"}),
          Call("DrawText", {40, 85, RuleOpaque, MediumFont}) + " ",
          Call("DrawText", {45, 100, RuleOpaque, MediumFont}) + " ",
          Call("DrawText", {25, 115, RuleOpaque, MediumFont}) + " ",
          Call("DrawText", {40, 130, RuleOpaque, MediumFont}) + " "}},
        // The heading is wider than the placeholder lines: the window is centred on it.
        {"element 112",
         "Left F2",
         Returning(Call("OpenWindow", {WinPopupBold, 155, 50, 485, 150, "General Information"}), 1),
         {Call("DrawText", {160, 70, RuleOpaque, LargeFont, "112 - Ununbium - Uub"}),
          Call("DrawText", {315, 85, RuleOpaque, MediumFont, " "}),
          Call("DrawText", {310, 100, RuleOpaque, MediumFont, "No"}),
          Call("DrawText", {300, 115, RuleOpaque, MediumFont, "Info"}),
          Call("DrawText", {305, 130, RuleOpaque, MediumFont, "Yet"})}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run = RunHeadless(std::string(c.keys) + " Esc Esc");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::vector<std::string>> openings = Openings(run.TraceLines());
        ASSERT_EQ(openings.size(), 1u) << run.trace;
        const std::vector<std::string> &calls = openings[0];
        EXPECT_EQ(calls[5], c.window);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(calls[6 + i].rfind(c.draws[i], 0), 0u) << calls[6 + i];
        EXPECT_EQ(calls[11], PressAnyKeyLine);
        EXPECT_EQ(calls[13], "CloseWindow 1");
    }
}

// All 112 elements in one run: the texts measured and drawn are the element's own, and every
// window follows the rule and fits the screen with its shadow.
TEST(GeneralInfoWindow, EveryElementFollowsTheRuleAndFitsTheScreen) {
    std::string keys = "F2 Esc";
    for (int i = 1; i < ElementCount; ++i) keys += " Right F2 Esc";
    HeadlessRun run = RunHeadless(keys + " Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> openings = Openings(run.TraceLines());
    ASSERT_EQ(openings.size(), std::size_t(ElementCount));
    for (int i = 0; i < ElementCount; ++i) {
        SCOPED_TRACE(ElementName[i]);
        EXPECT_EQ(openings[i], ExpectedOpening(i, i + 1));
        ExpectWindowFitsTheScreen(openings[i][5]);
    }
}

// A description line of 60 characters, the longest allowed, gives the widest window.
TEST(GeneralInfoWindow, ASixtyCharacterLineGivesTheWidestWindow) {
    int element = -1;
    for (int i = 0; i < ElementCount && element < 0; ++i)
        for (int n = 0; n < 4; ++n)
            if (std::string(DescriptionLines[i][n]).size() == 60) element = i;
    if (element < 0) GTEST_SKIP() << "no element has a 60-character description line";
    std::string keys;
    for (int i = 0; i < element; ++i) keys += "Right ";
    HeadlessRun run = RunHeadless(keys + "F2 Esc Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> openings = Openings(run.TraceLines());
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(
        openings[0][5],
        Returning(Call("OpenWindow", {WinPopupBold, 15, 50, 625, 150, "General Information"}), 1));
}

TEST(GeneralInfoWindow, AnyKeyClosesItPutsTheScreenBackAndIsConsumed) {
    // Keys that would end the program, open a window or menu, or move the cursor on the main
    // screen: each only closes the window.
    ExpectEveryKeyOnlyCloses("", "F2",
                             {"Esc", "Enter", "F10", "F2", "F7", "Menu", "A-F10", "S-F1", "Left",
                              "3", "z", "Space", "0x0000"},
                             "InvertBox 52 7 78 23");
}
}  // namespace
