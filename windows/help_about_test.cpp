// The help and About windows through kiv-headless: the help's twelve lines at one left edge with
// the main key labels left showing, the About lines each centred with the window around the
// widest, and any key closing either window and putting the screen back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/headless_run.h"
#include "tests/trace_words.h"

namespace {

// The calls of the run from its first line starting with `from` to its first CloseWindow.
std::vector<std::string> UpToClose(const std::vector<std::string> &lines, const std::string &from) {
    std::vector<std::string> calls = TraceSlice(lines, from, "CloseWindow");
    std::vector<std::string> rest = TraceSlice(lines, "CloseWindow");
    if (!rest.empty()) calls.push_back(rest[0]);
    return calls;
}

// The quoted text of a trace line, unquoted (the About lines are plain ASCII).
std::string TextOf(const std::string &line) {
    std::size_t open = line.find('"'), close = line.rfind('"');
    return open == std::string::npos || close == open ? ""
                                                      : line.substr(open + 1, close - open - 1);
}

TEST(HelpWindow, TwelveLinesAtOneLeftEdgeInTheFixedWindow) {
    HeadlessRun run = RunHeadless("F1 Esc Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> expected = {
        Returning(
            Call("TextWidth", {MediumFont, "F6 .......... Activate the Molecular Wt. Calc. (MWC)"}),
            520),
        Returning(Call("OpenWindow", {WinPopup, 50, 25, 590, 185, "P r o g r a m   H e l p"}), 1),
        Call("DrawText", {60, 40, RuleOpaque, MediumFont, "F1 .......... This Help Screen"}),
        Call("DrawText", {60, 52, RuleOpaque, MediumFont,
                          "F2 .......... General Info for the Selected Element"}),
        Call("DrawText",
             {60, 64, RuleOpaque, MediumFont, "F3/ENTER .... User data for the Selected Element"}),
        Call("DrawText",
             {60, 76, RuleOpaque, MediumFont, "F4 .......... All data for the Selected Element"}),
        Call("DrawText", {60, 88, RuleOpaque, MediumFont, "F5 .......... Search for an Element"}),
        Call("DrawText", {60, 100, RuleOpaque, MediumFont,
                          "F6 .......... Activate the Molecular Wt. Calc. (MWC)"}),
        Call("DrawText",
             {60, 112, RuleOpaque, MediumFont, "F7 .......... View the Element States"}),
        Call("DrawText",
             {60, 124, RuleOpaque, MediumFont, "F8 .......... View the Element Families"}),
        Call("DrawText",
             {60, 136, RuleOpaque, MediumFont, "F9 .......... Set up the User Configuration"}),
        Call("DrawText", {60, 148, RuleOpaque, MediumFont, "F10 or ESC .. Quits the Program"}),
        Call("DrawText",
             {60, 160, RuleOpaque, MediumFont, "ARROW Keys .. Moves the cursor to next Element"}),
        Call("DrawText",
             {60, 172, RuleOpaque, MediumFont, "#1 thru #9 .. Quickly jump around the Table"}),
        GetKeyLine(KeyEscape),  // no key labels: the bar keeps the main screen's
        "CloseWindow 1",
    };
    EXPECT_EQ(UpToClose(run.TraceLines(), "TextWidth"), expected);
}

// The shadow reaches y 189, just above the key-label bar, which shows the main labels unchanged.
TEST(HelpWindow, TheKeyLabelBarStaysVisibleAndUnchanged) {
    HeadlessRun run = RunHeadless("@shot before F1 @shot open Esc Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<unsigned char> before = run.Shot("before"), open = run.Shot("open");
    ASSERT_EQ(before.size(), ShotBytes);
    ASSERT_EQ(open.size(), ShotBytes);
    auto row = [](const std::vector<unsigned char> &shot, int y) {
        return std::vector<unsigned char>(shot.begin() + ScreenRowBytes * y,
                                          shot.begin() + ScreenRowBytes * (y + 1));
    };
    for (int y = 190; y < 200; ++y) EXPECT_EQ(row(open, y), row(before, y)) << "row " << y;
    EXPECT_NE(row(open, 189), row(before, 189));  // the shadow's last row
}

TEST(AboutWindow, LinesAreCentredOnTheScreenAndTheWindowSitsAroundTheWidest) {
    HeadlessRun run = RunHeadless("S-F1 Esc Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> calls = UpToClose(run.TraceLines(), "TextWidth");
    ASSERT_EQ(calls.size(), 14u) << run.trace;  // 5 widths, the window, 5 texts, labels, key, close
    const int fonts[5] = {LargeFont, MediumFont, MediumFont, MediumFont, MediumFont};
    const int ys[5] = {55, 85, 105, 125, 145};
    int widths[5], lefts[5], widest = 0;
    for (int i = 0; i < 5; ++i) {
        std::string text = TextOf(calls[i]);
        SCOPED_TRACE(text);
        ASSERT_EQ(calls[i].rfind(Call("TextWidth", {fonts[i]}) + " ", 0), 0u);
        widths[i] = int(text.size()) * (i == 0 ? 16 : 10);
        EXPECT_EQ(calls[i], Returning(Call("TextWidth", {fonts[i], text}), widths[i]));
        if (i > 0) {
            EXPECT_LE(text.size(), 59u);  // keeps the window and shadow on the screen
        }
        lefts[i] = (ScreenWidth - widths[i]) / 2;
        if (widths[i] > widths[widest]) widest = i;
        EXPECT_EQ(calls[6 + i], Call("DrawText", {lefts[i], ys[i], RuleOpaque, fonts[i], text}));
    }
    EXPECT_EQ(TextOf(calls[0]), "Kivarra");
    EXPECT_NE(TextOf(calls[1]).find("3.30"), std::string::npos);
    int x1 = lefts[widest] - 15, x2 = lefts[widest] + widths[widest] + 15;
    EXPECT_EQ(calls[5],
              Returning(Call("OpenWindow", {WinPopup, x1, 30, x2, 160, "A b o u t   K I V"}), 1));
    EXPECT_GE(x1, 0);
    EXPECT_LE(x2 + WinShadowWidth, ScreenWidth - 1);
    EXPECT_EQ(calls[11], PressAnyKeyLine);
    EXPECT_EQ(calls[13], "CloseWindow 1");
}

// F10 and Escape included: each only closes the window, the program goes on.
TEST(HelpAndAboutWindows, AnyKeyClosesThemPutsTheScreenBackAndIsConsumed) {
    const char *openers[] = {"F1", "S-F1", "Menu h h", "Menu h a"};
    const char *keys[] = {"Esc", "F10", "Enter", "F1", "S-F1", "Menu", "A-F10", "Up", "9", "x",
                          "0x0000"};
    for (const char *opener : openers) {
        for (const char *key : keys) {
            SCOPED_TRACE(std::string(opener) + ", then " + key);
            HeadlessRun run = RunHeadless(std::string("Right @shot before ") + opener +
                                          " @shot open " + key + " @shot after Esc");
            ASSERT_EQ(run.status, 0) << run.err;
            std::vector<unsigned char> before = run.Shot("before"), after = run.Shot("after");
            ASSERT_EQ(before.size(), ShotBytes);
            EXPECT_EQ(before, after);
            EXPECT_NE(before, run.Shot("open"));
            std::vector<std::string> lines = run.TraceLines();
            std::vector<std::string> rest = TraceSlice(lines, "CloseWindow 1");
            ASSERT_GE(rest.size(), 3u) << run.trace;
            // Straight back to the main screen, with the cursor still on helium.
            EXPECT_EQ(rest[1].rfind("ShowKeyLabels \"Help\"", 0), 0u) << rest[1];
            EXPECT_EQ(rest[2], "InvertBox 562 7 588 23");
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string &l) {
                                        return l.rfind("OpenWindow", 0) == 0;
                                    }),
                      1);
        }
    }
}
}  // namespace
