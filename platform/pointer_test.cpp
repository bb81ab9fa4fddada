// Presses and the wheel on what the platform draws, through kiv-headless: the key-label boxes,
// the menu bar and its pull-downs, the pick lists and the list boxes each turn a press into the
// key the program already knows, so a run by pointer leaves the same trace as the run by keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/headless_run.h"
#include "tests/trace_words.h"
#include "tests/window_checks.h"

namespace {
using namespace std::string_literals;

std::string Click(int x, int y) { return " Click:"s + std::to_string(x) + "," + std::to_string(y); }

// The middle of key-label box 0 (F1) to 9 (F10).
std::string Box(int key) { return Click(31 + 60 * key + 4 * (key / 4) + 28, 195); }

std::string Repeat(const std::string &keys, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += " " + keys;
    return all;
}

struct Pair {
    std::string pointer, keys;
};

// Both runs end alike and leave the same trace line for line, and the same last screen.
void ExpectSameRuns(const std::vector<Pair> &pairs, const std::string &tail) {
    for (const Pair &pair : pairs) {
        SCOPED_TRACE(pair.pointer);
        HeadlessRun byPointer = RunHeadless(pair.pointer + " @shot last" + tail);
        HeadlessRun byKeys = RunHeadless(pair.keys + " @shot last" + tail);
        EXPECT_EQ(byPointer.status, byKeys.status) << byPointer.err;
        EXPECT_EQ(byPointer.trace, byKeys.trace);
        EXPECT_EQ(byPointer.Shot("last"), byKeys.Shot("last"));
        EXPECT_FALSE(byKeys.Shot("last").empty());
    }
}

std::vector<std::string> Matching(const HeadlessRun &run, const std::string &prefix) {
    std::vector<std::string> found;
    for (const std::string &line : run.TraceLines())
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

TEST(PointerLabels, EveryMainScreenBoxIsItsFunctionKey) {
    std::vector<Pair> pairs;
    for (int key = 0; key < 10; ++key) pairs.push_back({Box(key), "F" + std::to_string(key + 1)});
    ExpectSameRuns(pairs, " Esc Esc Esc");
}

TEST(PointerLabels, TheBoxesOfAWindowAreItsKeys) {
    // The calculator's labelled boxes: Help, Select, Clear, Find and Quit.
    std::vector<Pair> calculator;
    for (int key : {0, 1, 2, 3, 9})
        calculator.push_back({"F6" + Box(key), "F6 F" + std::to_string(key + 1)});
    ExpectSameRuns(calculator, " Esc Esc Esc Esc");
    // The data card configuration: Line 1 to Line 9 and View.
    std::vector<Pair> card;
    for (int key = 0; key < 10; ++key)
        card.push_back({"F9 Down Enter" + Box(key), "F9 Down Enter F" + std::to_string(key + 1)});
    ExpectSameRuns(card, " Esc Esc Esc");
    // The help window keeps the main labels; a box closes it as its key does.
    ExpectSameRuns({{"F1" + Box(4), "F1 F5"}}, " Esc");
}

TEST(PointerLabels, ABoxWithoutALabelOrAGapIsAPressOnTheScreen) {
    struct Case {
        std::string keys, place;
    } cases[] = {
        {Click(90, 195), "GetPointerPlace = 90 195"},     // between the F1 and F2 boxes
        {Click(637, 195), "GetPointerPlace = 637 195"},   // right of the F10 box
        {"F6" + Box(6), "GetPointerPlace = 423 195"},     // the calculator's blank F7 box
    };
    for (const Case &c : cases) {
        HeadlessRun run = RunHeadless(c.keys + " Esc Esc");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> keys = Matching(run, "GetKey");
        EXPECT_NE(std::find(keys.begin(), keys.end(), GetKeyLine(KeyPointer)), keys.end())
            << c.keys;
        EXPECT_EQ(Matching(run, "GetPointerPlace"), std::vector<std::string>{c.place});
    }
}

TEST(PointerAnyKey, APressAnywhereClosesAWindowThatWaitsForAnyKey) {
    // Every box of the "Press any key" bar, a press on the window and one beside it.
    std::vector<std::string> presses = {Click(320, 100), Click(5, 100), Click(320, 2)};
    for (int key = 0; key < 10; ++key) presses.push_back(Box(key));
    ExpectEveryKeyOnlyCloses("", "F2", presses, "InvertBox 52 7 78 23");
    ExpectEveryKeyOnlyCloses("9", "F4", {Click(100, 100), Click(600, 20)},
                             "InvertBox 562 7 588 23");
}

TEST(PointerTitle, APressOnTheTopWindowsTitleBarIsEscape) {
    // The data card configuration ends only on Escape; the calculator leaves on it. Their title
    // bars: y 1 to 12 of the window at (30, 1), y 4 to 15 of the one at (113, 4).
    ExpectSameRuns({{"F9 Down Enter" + Click(300, 3), "F9 Down Enter Esc"},
                    {"F9 Down Enter" + Click(31, 12), "F9 Down Enter Esc"},
                    {"F6" + Click(250, 15), "F6 Esc"}},
                   " Esc");
    // Just under the bar it is a press on the window like any other: the dialog stays.
    HeadlessRun run = RunHeadless("F9 Down Enter" + Click(300, 13) + " @shot still Esc @shot left");
    ASSERT_EQ(run.status, 3) << run.err;
    EXPECT_NE(run.Shot("still"), run.Shot("left"));
}

TEST(PointerMenu, PressesOnTitlesAndItemsChooseAsTheirKeys) {
    // Titles at y 1 to 17: Elements x 1-104, Table 105-178, Help 179-242, Quit 243-306. The
    // Elements pull-down's items stand 17 pixels high from y 19.
    ExpectSameRuns(
        {
            {"Menu" + Click(50, 9) + Click(100, 61), "Menu Enter Down Down Enter"},  // All Data
            {"Menu" + Click(200, 9) + Click(250, 44), "Menu h a"},                   // About
            {"Menu" + Click(270, 9), "Menu q"},                                      // Quit
            // Another title while a pull-down is open: its pull-down instead.
            {"Menu" + Click(50, 9) + Click(140, 9) + Click(200, 44), "Menu Enter Right Down Enter"},
            // The open title again closes its pull-down and leaves the bar.
            {"Menu" + Click(50, 9) + Click(50, 9) + " Esc", "Menu Enter Esc Esc"},
            // The frame, and the bar beside the titles: nothing.
            {"Menu" + Click(50, 9) + Click(0, 60) + Click(215, 100) + " Enter", "Menu Enter Enter"},
            {"Menu" + Click(500, 9) + " q", "Menu q"},
            // Outside the bar and the pull-down: Escape out of the whole menu.
            {"Menu" + Click(500, 150), "Menu Esc"},
            {"Menu" + Click(50, 9) + Click(500, 150), "Menu Enter Esc Esc"},
            {"Menu" + Box(0), "Menu Esc"},
            // The wheel is Up and Down: in the bar it opens the pull-down, in it it moves.
            {"Menu" + Click(50, 9) + " WheelDown WheelDown Enter", "Menu Enter Down Down Enter"},
            {"Menu WheelDown" + Click(100, 27), "Menu Down Enter"},
            {"Menu" + Click(50, 9) + " WheelUp Enter", "Menu Enter Up Enter"},
        },
        " Esc Esc Esc");
}

TEST(PointerMenu, TheItemChosenByAPressIsRememberedLikeAKeysChoice) {
    HeadlessRun run =
        RunHeadless("Menu" + Click(140, 9) + Click(200, 44) + " Esc Menu Enter Enter");
    std::vector<std::string> menus = Matching(run, "RunMenu");
    ASSERT_EQ(menus.size(), 2u) << run.err;
    EXPECT_EQ(menus[0], Returning(Call("RunMenu", {0, 0}), KeyF8));
    // The bar opens on Table, the pull-down on Families.
    EXPECT_EQ(menus[1], Returning(Call("RunMenu", {0, 0}), KeyF8));
}

TEST(PointerPickList, RowsChooseOutsideIsEscapeAndTheWheelMoves) {
    // The F9 chooser at (200, 80): rows from y 81, 17 pixels high, x 200 to 451.
    ExpectSameRuns(
        {
            {"F9" + Click(300, 106), "F9 Down Enter"},
            {"F9" + Click(300, 89) + " Esc Esc", "F9 Enter Esc Esc"},
            {"F9" + Click(100, 150), "F9 Esc"},
            {"F9" + Box(8), "F9 Esc"},
            {"F9" + Click(200, 90) + Click(451, 90) + Click(300, 80) + " Esc", "F9 Esc"},
            {"F9 WheelDown Enter", "F9 Down Enter"},
            {"F9 wheelup Enter", "F9 Up Enter"},  // wraps to the last row; names in any case
            // The search's kind list at (120, 45): by number.
            {"F5 cLICK:200,88 Enter", "F5 a Enter"},
        },
        " Esc Esc Esc");
    // The display-line lists show 8 of their 18 rows from (30, 45): after ten wheel steps rows
    // 3 to 10 are shown, and the third of them is row 5.
    ExpectSameRuns({{"F9 Enter" + Repeat("WheelDown", 10) + Click(100, 46 + 2 * 17 + 8) + " Esc",
                     "F9 Enter" + Repeat("Down", 5) + " Enter Esc"}},
                   " Esc");
}

TEST(PointerListBox, ARowIsChosenAsEnterOnItAndOutsideIsEscape) {
    // The name list's rows: x 163 to 370, 12 pixels high from y 41; it opens on Hydrogen (row 41)
    // at the top. After fifteen wheel steps rows 46 to 56 are shown.
    ExpectSameRuns(
        {
            {"F5 Enter" + Repeat("WheelDown", 15) + Click(260, 47),
             "F5 Enter" + Repeat("Down", 15) + Repeat("Up", 10) + " Enter"},
            {"F5 Enter PgDn" + Click(260, 41 + 12 * 3 + 6),
             "F5 Enter PgDn" + Repeat("Up", 7) + " Enter"},
            {"F5 Enter WheelUp WheelUp" + Click(260, 41 + 12 * 10),
             "F5 Enter Up Up" + Repeat("Down", 10) + " Enter"},
            // Outside the window: Escape, which takes the highlighted row.
            {"F5 Enter Down" + Click(500, 100), "F5 Enter Down Esc"},
            // The title bar, the list's frame and its margin: nothing.
            {"F5 Enter" + Click(260, 20) + Click(162, 60) + Click(260, 39) + " Down Enter",
             "F5 Enter Down Enter"},
            // The symbol list.
            {"F5 e" + Click(200, 41 + 12 * 5 + 1), "F5 e" + Repeat("Down", 5) + " Enter"},
        },
        " Esc");
    // The calculator's count list at (402, 15): rows from y 42, x 411 to 618.
    ExpectSameRuns({{"F6 Enter" + Click(500, 42 + 12 + 6), "F6 Enter Down Enter"},
                    {"F6 Enter WheelDown" + Click(300, 100), "F6 Enter Down Esc"}},
                   " Esc Esc");
}

TEST(PointerProgram, TheWheelAndAPressWithoutAPlaceNeverReachTheProgram) {
    // A raw pointer code with no press behind it, and wheel steps on the main screen.
    HeadlessRun run = RunHeadless("@shot first 0xFE00 WheelUp WheelDown 0xFE02 @shot last Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Matching(run, "GetKey"), std::vector<std::string>{GetKeyLine(KeyEscape)});
    EXPECT_EQ(run.Shot("first"), run.Shot("last"));
}
}  // namespace
