// The pointer on the table, on the main screen and in the molecular weight calculator: which
// pixels belong to which element's cell, a press that moves the cursor, a second press that does
// what Enter does, and presses on no cell that do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/cell_table.h"
#include "screen/screen.h"
#include "tests/headless_run.h"
#include "tests/trace_words.h"

namespace {
using namespace std::string_literals;

std::string Click(int x, int y) { return " Click:"s + std::to_string(x) + "," + std::to_string(y); }
std::string OnCell(int element) {
    return Click(CellX[element] + CursorWidth / 2, CellY[element] + CursorHeight / 2);
}

bool Starts(const std::string &line, const std::string &prefix) {
    return line.rfind(prefix, 0) == 0;
}

// The trace with the pointer's own lines taken out and every key wait alike.
std::vector<std::string> WithoutKeys(const HeadlessRun &run) {
    std::vector<std::string> lines;
    for (const std::string &line : run.TraceLines()) {
        if (Starts(line, "GetPointerPlace")) continue;
        lines.push_back(Starts(line, "GetKey") ? "GetKey" : line);
    }
    return lines;
}

TEST(TablePress, EveryPixelOfACellIsItsElementAndOnlyThose) {
    for (int element = 0; element < ElementCount; ++element) {
        // The cell spans the cursor box, the paper around it and its left and top lines.
        int left = CellX[element] - 2, top = CellY[element] - 2;
        for (int x : {left, int(CellX[element]), left + 29})
            for (int y : {top, CellY[element] + 8, top + 19})
                EXPECT_EQ(CellElementAt(x, y), element) << element << " at " << x << "," << y;
    }
    struct Case {
        int x, y;
    } empty[] = {
        {49, 10},   {0, 0},     {81, 10},   {300, 15},  // left of H, the frame, the banner row
        {250, 45},  {120, 30},                          // the panel block
        {590, 10},  {60, 186},                          // the grid's right and bottom lines
        {40, 150},  {100, 170}, {500, 135},             // the captions, the version's row
        {59, 195},  {639, 199},                         // the key-label bar
    };
    for (const Case &c : empty) EXPECT_EQ(CellElementAt(c.x, c.y), -1) << c.x << "," << c.y;
    // Lines shared by two cells go with the cell to their right and below.
    EXPECT_EQ(CellElementAt(80, 30), 3);   // between Li and Be: Be
    EXPECT_EQ(CellElementAt(60, 25), 2);   // between H and Li: Li
    EXPECT_EQ(CellElementAt(180, 145), 57);  // between Db and Ce: Ce
}

TEST(TablePress, APressMovesTheCursorAndASecondOneOpensTheCard) {
    struct Case {
        std::string keys;
        int cursor;        // where the next pass shows the cursor
        bool card;         // the data card opened
    } cases[] = {
        {OnCell(1), 1, false},                   // He
        {OnCell(111), 111, false},               // Uub
        {OnCell(56) + OnCell(102), 102, false},  // La, then Lr
        {OnCell(0), 0, true},                    // the cursor's own element: the card
        {OnCell(77) + OnCell(77), 77, true},     // Pt, then Pt again
        {Click(250, 45), 0, false},              // the panel: nothing
        {Click(300, 15), 0, false},              // the banner: nothing
    };
    for (const Case &c : cases) {
        HeadlessRun run = RunHeadless(c.keys + " Esc Esc");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> lines = run.TraceLines();
        int presses = 0, places = 0;
        for (const std::string &line : lines) {
            presses += line == GetKeyLine(KeyPointer);
            places += Starts(line, "GetPointerPlace = ");
        }
        EXPECT_EQ(presses, int(std::count(c.keys.begin(), c.keys.end(), ':'))) << c.keys;
        EXPECT_EQ(places, presses) << c.keys;
        bool card = false;
        for (const std::string &line : lines)
            card = card || Starts(line, Call("OpenWindow", {WinPopupBold}));
        EXPECT_EQ(card, c.card) << c.keys;
        // The pass after the last press shows the cursor where it went.
        std::vector<std::string> after = TraceSlice(lines, "GetPointerPlace");
        std::string shown;
        for (std::size_t i = 0; i + 1 < after.size(); ++i)
            if (Starts(after[i], "ShowKeyLabels \"Help\"")) shown = after[i + 1];
        EXPECT_EQ(shown, CursorBoxLine(c.cursor)) << c.keys;
    }
}

TEST(TablePress, PressesDoWhatTheKeysDo) {
    struct Case {
        std::string pointer, keys;
    } cases[] = {
        {OnCell(0), "Enter"},
        {OnCell(27), "8"},                             // Ni
        {OnCell(18) + OnCell(18), "4 Enter"},          // K, its card
        {OnCell(2) + Click(300, 15), "Down"},          // Li, then the banner
    };
    for (const Case &c : cases) {
        HeadlessRun byPointer = RunHeadless(c.pointer + " @shot last Esc Esc");
        HeadlessRun byKeys = RunHeadless(c.keys + " @shot last Esc Esc");
        EXPECT_EQ(byPointer.status, byKeys.status) << c.pointer;
        EXPECT_EQ(byPointer.Shot("last"), byKeys.Shot("last")) << c.pointer;
        if (c.pointer.find("300,15") == std::string::npos) {  // a press on nothing: a pass more
            EXPECT_EQ(WithoutKeys(byPointer), WithoutKeys(byKeys)) << c.pointer;
        }
    }
}

TEST(TablePress, TheCalculatorTakesCellsAndCountsByPointer) {
    // Water: hydrogen under the cursor is added at once, its count picked from the list (row "2"
    // at y 54 to 65), then oxygen is pressed, pressed again and given the count 1.
    std::string pointer =
        "F6" + OnCell(0) + Click(500, 60) + OnCell(7) + OnCell(7) + Click(500, 47);
    std::string keys =
        "F6 Enter Down Enter 7 Right Right Right Right Right Right Right Enter Enter";
    HeadlessRun byPointer = RunHeadless(pointer + " @shot last Esc Esc");
    HeadlessRun byKeys = RunHeadless(keys + " @shot last Esc Esc");
    ASSERT_EQ(byPointer.status, 0) << byPointer.err;
    EXPECT_EQ(byPointer.Shot("last"), byKeys.Shot("last"));
    std::vector<std::string> lines = byPointer.TraceLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        Call("DrawText", {120, 42, RuleXor, MediumFont, "Mwt = 18.0152"})),
              lines.end());
    // Presses on no cell (the window, the blank boxes) change nothing.
    HeadlessRun idle = RunHeadless("F6 @shot first" + Click(250, 30) + Click(423, 195) +
                                   Click(590, 100) + " @shot last Esc Esc");
    ASSERT_EQ(idle.status, 0) << idle.err;
    EXPECT_EQ(idle.Shot("first"), idle.Shot("last"));
    int places = 0;
    for (const std::string &line : idle.TraceLines()) places += Starts(line, "GetPointerPlace");
    EXPECT_EQ(places, 3);
}
}  // namespace
