// Cursor navigation: the whole Up and Down maps, their agreement with the cell table, the wraps
// of Left and Right, and the digit targets.
#include "state/state.h"

#include "elements/element_tables.h"
#include "screen/cell_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Down and Up for ElementIndex 0, 1, 2 ... 111.
const int ExpectedDown[ElementCount] = {
    2,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  30,  31,  32,  33,  34,  35,  36,
    37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,
    20,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,
    89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107,
    108, 109, 110, 111, 65,  66,  67,  68,  69,  70,  0,   3,   21,  22,  23,  24,  25,  26,  27,
    28,  29,  4,   5,   6,   7,   8,   1,   56,  57,  58,  59,  60,  61,  62,  63,  64};
const int ExpectedUp[ElementCount] = {
    86,  102, 0,   87,  97,  98,  99,  100, 101, 1,   2,   3,   4,   5,   6,   7,   8,   9,   10,
    11,  38,  88,  89,  90,  91,  92,  93,  94,  95,  96,  12,  13,  14,  15,  16,  17,  18,  19,
    20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  103,
    104, 105, 106, 107, 108, 109, 110, 111, 80,  81,  82,  83,  84,  85,  39,  40,  41,  42,  43,
    44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,
    63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79};

class Navigation : public ::testing::Test {
protected:
    void SetUp() override { saved = CurrentElement; }
    void TearDown() override { CurrentElement = saved; }

    int After(void (*move)(), int from) {
        CurrentElement = static_cast<int16_t>(from);
        move();
        return CurrentElement;
    }

    int16_t saved = 0;
};

}  // namespace

TEST_F(Navigation, DownAndUpFollowTheirMapsForEveryElement) {
    for (int i = 0; i < ElementCount; ++i) {
        EXPECT_EQ(After(CursorDown, i), ExpectedDown[i]) << "Down from " << ElementSymbol[i];
        EXPECT_EQ(After(CursorUp, i), ExpectedUp[i]) << "Up from " << ElementSymbol[i];
    }
}

TEST_F(Navigation, UpUndoesDownAndDownUndoesUp) {
    for (int i = 0; i < ElementCount; ++i) {
        EXPECT_EQ(After(CursorUp, After(CursorDown, i)), i) << ElementSymbol[i];
        EXPECT_EQ(After(CursorDown, After(CursorUp, i)), i) << ElementSymbol[i];
    }
}

// Down stays in the picture's column and takes the next row, or wraps to the column's top.
TEST_F(Navigation, DownMatchesTheColumnsOfTheCellTable) {
    for (int i = 0; i < ElementCount; ++i) {
        std::vector<int> column;  // the column's elements, ordered top to bottom
        for (int row = 0; row <= 8; ++row) {
            for (int k = 0; k < ElementCount; ++k) {
                if (CellTable[k].column == CellTable[i].column && CellTable[k].row == row) {
                    column.push_back(k);
                }
            }
        }
        size_t at = 0;
        while (column[at] != i) ++at;
        EXPECT_EQ(After(CursorDown, i), column[(at + 1) % column.size()]) << ElementSymbol[i];
    }
}

TEST_F(Navigation, LeftAndRightWalkTheAtomicNumbersAndWrap) {
    for (int i = 0; i < ElementCount; ++i) {
        EXPECT_EQ(After(CursorRight, i), (i + 1) % ElementCount) << ElementSymbol[i];
        EXPECT_EQ(After(CursorLeft, i), (i + ElementCount - 1) % ElementCount) << ElementSymbol[i];
    }
    EXPECT_EQ(After(CursorLeft, 0), 111);
    EXPECT_EQ(After(CursorRight, 111), 0);
    EXPECT_EQ(After(CursorRight, 55), 56);    // Ba to La in the lanthanide row
    EXPECT_EQ(After(CursorRight, 70), 71);    // Lu back to Hf in period 6
    EXPECT_EQ(After(CursorRight, 102), 103);  // Lr to Rf
}

TEST_F(Navigation, NamedColumnWalks) {
    struct Step {
        void (*move)();
        int from;
        int to;
    };
    const Step steps[] = {
        {CursorUp, 0, 86},    {CursorDown, 86, 0},   {CursorUp, 1, 102},  {CursorDown, 102, 1},
        {CursorDown, 38, 20}, {CursorUp, 20, 38},    {CursorDown, 79, 111}, {CursorDown, 111, 64},
        {CursorDown, 64, 96}, {CursorDown, 96, 29},  {CursorDown, 80, 65}, {CursorUp, 65, 80},
        {CursorDown, 103, 56}, {CursorDown, 88, 21}, {CursorDown, 97, 4},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(After(s.move, s.from), s.to) << ElementSymbol[s.from];
    }
}

// The keys sit like a keypad: 7 8 9 on top of columns 0, 9 and 17, 1 2 3 at their bottom.
TEST(DigitJumps, TargetsOfTheNineKeys) {
    const int expected[9] = {86, 94, 102, 18, 77, 53, 0, 27, 1};  // keys '1' to '9'
    for (int key = 0; key < 9; ++key) {
        EXPECT_EQ(DigitJumpTable[key], expected[key]) << "key " << char('1' + key);
    }
    const int keypadColumn[9] = {0, 9, 17, 0, 9, 17, 0, 9, 17};
    for (int key = 0; key < 9; ++key) {
        EXPECT_EQ(CellTable[DigitJumpTable[key]].column, keypadColumn[key]) << char('1' + key);
    }
    for (int key = 0; key < 3; ++key) {  // lower keys jump lower in the table
        EXPECT_GT(CellTable[DigitJumpTable[key]].row, CellTable[DigitJumpTable[key + 3]].row);
        EXPECT_GT(CellTable[DigitJumpTable[key + 3]].row, CellTable[DigitJumpTable[key + 6]].row);
    }
}
