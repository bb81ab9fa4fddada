// kiv-term's parts without a terminal: reading the answers to its queries, naming keys, and
// laying the screen out in terminals of various sizes.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/pal.h"
#include "platform/term/input.h"
#include "platform/term/layout.h"
#include "platform/term/tty.h"

namespace {
TEST(TermAnswersTest, QueriesAnsweredAndKeysTypedMeanwhileAreToldApart) {
    struct Case {
        const char *bytes;
        bool kitty, sixel, complete;
        int cellWidth;
        const char *typed;
    } cases[] = {
        {"\033_Gi=31;OK\033\\\033[?62;22c", true, false, true, 0, ""},
        {"\033_Gi=31;ENOENT:no\033\\\033[?62;4;22c", false, true, true, 0, ""},
        {"\033[6;18;9t\033[?1;2c", false, false, true, 9, ""},
        {"\033[?64;14;4c", false, true, true, 0, ""},          // 14 is not 4
        {"\033[?64;14c", false, false, true, 0, ""},
        {"x\033OA\033[?1;2cq", false, false, true, 0, "x\033OAq"},  // keys before and after
        {"\033[?1;2", false, false, false, 0, ""},              // not all there yet
        {"", false, false, false, 0, ""},                       // a terminal that says nothing
    };
    for (const Case &c : cases) {
        TermAnswers answers;
        bool complete = true;
        TtyParseAnswers(c.bytes, answers, complete);
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(answers.kitty, c.kitty);
        EXPECT_EQ(answers.sixel, c.sixel);
        EXPECT_EQ(complete, c.complete);
        EXPECT_EQ(answers.cellWidth, c.cellWidth);
        EXPECT_EQ(answers.typed, c.typed);
    }
}

TEST(TermKeysTest, FunctionKeysWithTheirModifiersOrTerminfoNumbers) {
    struct Case {
        int number, mods;
        uint16_t code;
    } cases[] = {
        {1, 0, KeyF1}, {4, 0, KeyF4}, {10, 0, KeyF10}, {1, 1, KeyShiftF1}, {13, 0, KeyShiftF1},
        {10, 2, KeyAltF10}, {58, 0, KeyAltF10}, {12, 0, KeyMenu}, {16, 0, KeyMenu},
        {2, 1, 0}, {10, 4, 0}, {11, 0, 0}, {20, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InputFunctionKey(c.number, c.mods), c.code) << "F" << c.number << " mods " << c.mods;
}

TEST(TermLayoutTest, PixelModesAtAWholeScaleElseCharacters) {
    struct Case {
        int mode, cols, rows, pixelWidth, pixelHeight;
        int shownMode, scale, widthCells, heightCells, originCol, originRow;
    } cases[] = {
        {TermSixel, 80, 24, 10, 20, TermSixel, 1, 64, 10, 8, 6},
        {TermKitty, 140, 32, 10, 20, TermKitty, 2, 128, 20, 6, 5},
        {TermKitty, 200, 60, 9, 18, TermKitty, 2, 143, 23, 28, 18},
        {TermSixel, 60, 24, 10, 20, TermBraille, 0, 60, 23, 0, 0},   // 600 pixels: too narrow
        {TermSixel, 80, 24, 0, 0, TermBraille, 0, 80, 23, 0, 0},     // pixels unknown
        {TermBraille, 80, 24, 0, 0, TermBraille, 0, 80, 23, 0, 0},   // 160 x 92 dots
        {TermBlocks, 80, 24, 0, 0, TermBlocks, 0, 80, 23, 0, 0},
        {TermBraille, 400, 80, 0, 0, TermBraille, 0, 320, 50, 40, 14},  // room for every pixel
    };
    for (const Case &c : cases) {
        TermLayout layout;
        TermLayOut(c.mode, c.cols, c.rows, c.pixelWidth, c.pixelHeight, false, 0, 0, layout);
        SCOPED_TRACE(testing::Message() << c.cols << "x" << c.rows << " mode " << c.mode);
        EXPECT_EQ(layout.mode, c.shownMode);
        EXPECT_EQ(layout.scale, c.scale);
        EXPECT_EQ(layout.widthCells, c.widthCells);
        EXPECT_EQ(layout.heightCells, c.heightCells);
        EXPECT_EQ(layout.originCol, c.originCol);
        EXPECT_EQ(layout.originRow, c.originRow);
    }
}

TEST(TermLayoutTest, FullSizeViewIsOneDotAPixelAndStaysOnTheScreen) {
    TermLayout layout;
    TermLayOut(TermBraille, 80, 25, 0, 0, true, 10000, -5, layout);
    EXPECT_EQ(layout.dotsWide, 160);
    EXPECT_EQ(layout.dotsHigh, 96);
    EXPECT_EQ(layout.viewX, 640 - 160);
    EXPECT_EQ(layout.viewY, 0);
    int x = 0, y = 0;
    ASSERT_TRUE(TermCellToPixel(layout, 0, 0, x, y));
    EXPECT_EQ(x, 480 + 1);
    EXPECT_EQ(y, 2);
}

TEST(TermLayoutTest, CellsMapBackToTheScreenPixelsTheyShow) {
    TermLayout layout;
    TermLayOut(TermKitty, 140, 32, 10, 20, false, 0, 0, layout);
    int x = 0, y = 0;
    ASSERT_TRUE(TermCellToPixel(layout, 6, 5, x, y));  // the picture's first cell
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 5);
    ASSERT_TRUE(TermCellToPixel(layout, 6 + 127, 5 + 19, x, y));
    EXPECT_EQ(x, (1270 + 5) / 2);
    EXPECT_EQ(y, (380 + 10) / 2);
    EXPECT_FALSE(TermCellToPixel(layout, 5, 5, x, y));   // the margin
    EXPECT_FALSE(TermCellToPixel(layout, 6, 25, x, y));  // below the picture
}

// The reduction keeps one-pixel lines of ink: a rule one pixel thin across the screen still
// shows as a line of dots at a quarter of the size; and an area of ink (the cursor) stays whole
// though paper text crosses it.
TEST(TermLayoutTest, ReductionKeepsThinInkAndWholeInkAreas) {
    static uint8_t screen[200][80];
    std::memset(screen, 0, sizeof screen);
    for (int x = 0; x < 80; ++x) screen[50][x] = 0xFF;              // a rule of ink on paper
    for (int y = 100; y < 200; ++y) std::memset(screen[y], 0xFF, 80);  // ink ...
    for (int x = 0; x < 80; ++x) screen[150][x] = 0;                 // ... crossed by paper
    TermLayout layout;
    TermLayOut(TermBraille, 80, 24, 0, 0, false, 0, 0, layout);
    std::vector<uint8_t> dots(std::size_t(layout.dotsWide * layout.dotsHigh));
    TermReduce(screen, layout, dots.data(), true);
    auto row = [&](int screenY) {
        int j = screenY * layout.dotsHigh / 200, inked = 0;
        for (int i = 0; i < 160; ++i) inked += dots[std::size_t(j * layout.dotsWide + i)];
        return inked;
    };
    EXPECT_EQ(row(50), 160);
    EXPECT_EQ(row(30), 0);
    EXPECT_EQ(row(150), 160);
    EXPECT_EQ(row(180), 160);
    screen[50][40] = 0x7F;  // the rule's one-pixel gap shows nowhere ...
    TermReduce(screen, layout, dots.data(), false);
    EXPECT_EQ(row(50), 160);
    std::memset(screen[50], 0, 80);  // ... and the rule gone is gone from the dots
    TermReduce(screen, layout, dots.data(), false);
    EXPECT_EQ(row(50), 0);
}
}  // namespace
