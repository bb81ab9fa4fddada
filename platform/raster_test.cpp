// The raster and the text routine: pixels of spans, boxes, lines, bit rows, images and texts.
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/font_data.h"
#include "platform/fonts.h"
#include "platform/memory.h"
#include "platform/pal.h"

namespace {
int InkCount(int x1, int y1, int x2, int y2) {
    int count = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) count += RasterInkAt(x, y);
    return count;
}

std::vector<uint8_t> Snapshot() {
    return std::vector<uint8_t>(&RasterScreen[0][0], &RasterScreen[0][0] + sizeof RasterScreen);
}

class Raster : public ::testing::Test {
protected:
    void SetUp() override { RasterClear(); }
};

TEST_F(Raster, SpansCoverExactlyTheirPixelsAtEveryByteOffset) {
    for (int x1 = 0; x1 < 20; ++x1) {
        for (int x2 = x1; x2 < x1 + 20; ++x2) {
            RasterClear();
            RasterSpan(5, x1, x2, RasterInk);
            for (int x = 0; x < 48; ++x)
                ASSERT_EQ(RasterInkAt(x, 5), x >= x1 && x <= x2) << x1 << " " << x2;
            EXPECT_EQ(InkCount(0, 0, 639, 199), x2 - x1 + 1);
        }
    }
}

// A span or a level line on a row above or below the screen draws nothing, at the edge rows
// least of all; one that reaches past the left or right edge is cut there.
TEST_F(Raster, SpansAndLevelLinesOffTheScreenDrawNothing) {
    for (int y : {-1, -5, 200, 250}) {
        RasterSpan(y, 0, 639, RasterInk);
        RasterLine(-20, y, 700, y, RasterInk);
        EXPECT_EQ(InkCount(0, 0, 639, 199), 0) << y;
    }
    RasterSpan(0, -20, 700, RasterInk);
    RasterSpan(199, 700, -20, RasterInk);
    EXPECT_EQ(InkCount(0, 0, 639, 199), 2 * 640);
}

TEST_F(Raster, BoxesInvertTwiceToNothingAndClipAtTheEdges) {
    RasterBox(-10, -10, 700, 300, RasterInk);
    EXPECT_EQ(InkCount(0, 0, 639, 199), 640 * 200);
    RasterBox(52, 7, 78, 23, RasterInvert);
    EXPECT_EQ(InkCount(52, 7, 78, 23), 0);
    EXPECT_TRUE(RasterInkAt(51, 7));
    EXPECT_TRUE(RasterInkAt(79, 23));
    EXPECT_TRUE(RasterInkAt(52, 24));
    RasterBox(78, 23, 52, 7, RasterInvert);  // corners in either order
    EXPECT_EQ(InkCount(0, 0, 639, 199), 640 * 200);
}

TEST_F(Raster, LinesIncludeBothEndsAndDiagonalsStepOnePixel) {
    RasterLine(0, 199, 29, 199, RasterInk);
    EXPECT_EQ(InkCount(0, 199, 639, 199), 30);
    RasterLine(638, 2, 638, 199, RasterInk);
    EXPECT_EQ(InkCount(638, 0, 638, 199), 198);
    RasterClear();
    RasterLine(10, 10, 20, 20, RasterInk);
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(RasterInkAt(10 + i, 10 + i));
    EXPECT_EQ(InkCount(0, 0, 639, 199), 11);
    RasterLine(-100000, 5, 100000, 900, RasterInk);  // far off the screen: clipped, no hang
}

TEST_F(Raster, BitRowsReplaceXorAndClip) {
    RasterBits(3, 0, 10, 0xFFC00000u, RasterBitsReplace);
    EXPECT_EQ(InkCount(0, 0, 639, 0), 10);
    RasterBits(3, 0, 10, 0xAA800000u, RasterBitsXor);  // 1010101010
    EXPECT_EQ(InkCount(0, 0, 639, 0), 5);
    EXPECT_FALSE(RasterInkAt(3, 0));
    EXPECT_TRUE(RasterInkAt(4, 0));
    RasterBits(-4, 1, 8, 0xFF000000u, RasterBitsReplace);
    EXPECT_EQ(InkCount(0, 1, 639, 1), 4);
    RasterBits(636, 2, 8, 0xFF000000u, RasterBitsReplace);
    EXPECT_EQ(InkCount(0, 2, 639, 2), 4);
}

TEST_F(Raster, ImagesLandAtAnyOffsetWithTheirOwnWidth) {
    // A 10 x 2 image: a full first row and a single pixel on the right of the second.
    const uint8_t image[] = {1, 0, 1, 0, 10, 0, 2, 0, 0xFF, 0xC0, 0x00, 0x40};
    RasterImage(50, 5, image, RasterBitsReplace);
    EXPECT_EQ(InkCount(50, 5, 59, 5), 10);
    EXPECT_EQ(InkCount(0, 0, 639, 199), 11);
    EXPECT_TRUE(RasterInkAt(59, 6));
    EXPECT_FALSE(RasterInkAt(60, 5));
}

TEST_F(Raster, TheCheckerboardHasInkWhereXPlusYIsEven) {
    RasterChecker(3, 4, 44, 9);
    for (int y = 4; y <= 9; ++y)
        for (int x = 3; x <= 44; ++x)
            ASSERT_EQ(RasterInkAt(x, y), (x + y) % 2 == 0) << x << "," << y;
    EXPECT_EQ(InkCount(0, 0, 639, 199), 42 * 6 / 2);
}

TEST_F(Raster, SaveAndRestorePutBackExactlyTheRectangle) {
    std::size_t before = PalMemoryInUse();
    for (int y = 0; y < 200; ++y) RasterSpan(y, y, y + 300, RasterInk);  // a pattern
    std::vector<uint8_t> original = Snapshot();
    RasterSaved saved = RasterSave(13, 20, 250, 90);
    RasterBox(0, 0, 639, 199, RasterInvert);
    RasterRestore(saved);
    std::vector<uint8_t> after = Snapshot();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 640; ++x) {
            bool inside = x >= 13 && x <= 250 && y >= 20 && y <= 90;
            bool was = original[y * 80 + x / 8] >> (7 - x % 8) & 1;
            ASSERT_EQ(RasterInkAt(x, y), inside ? was : !was) << x << "," << y;
        }
    }
    EXPECT_EQ(PalMemoryInUse(), before);
}

TEST_F(Raster, OpaqueTextPaintsWholeCellsAndXorTextTwiceRestores) {
    RasterBox(0, 0, 639, 199, RasterInk);
    FontDrawText(100, 50, RuleOpaque, MediumFont, "  ");
    EXPECT_EQ(InkCount(100, 50, 119, 60), 0);  // blanks erase their cells
    EXPECT_EQ(InkCount(99, 49, 120, 61), 22 * 13 - 20 * 11);
    std::vector<uint8_t> before = Snapshot();
    struct Case {
        int font, width, height;
    } cases[] = {{SmallFont, 8, 8}, {MediumFont, 10, 11}, {LargeFont, 16, 12}};
    for (const Case &c : cases) {
        FontDrawText(301, 71, RuleXor, c.font, "Hg\xF8\xF1");
        EXPECT_NE(Snapshot(), before);
        EXPECT_EQ(InkCount(301 + 4 * c.width, 71, 340 + 64, 71 + c.height),
                  (340 + 64 - 301 - 4 * c.width + 1) * (c.height + 1))
            << "nothing drawn past the fourth cell";
        FontDrawText(301, 71, RuleXor, c.font, "Hg\xF8\xF1");
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(FontTextWidth(c.font, "Hg\xF8\xF1"), 4 * c.width);
    }
}

TEST_F(Raster, EveryFontHasGlyphsForPrintableAsciiDegreeAndPlusMinus) {
    for (int c = 0x21; c <= 0x7E; ++c) {
        int small = 0, medium = 0, large = 0;
        for (int row = 0; row < 8; ++row) small |= SmallGlyphs[c][row];
        for (int row = 0; row < 11; ++row) medium |= MediumGlyphs[c][row];
        for (int row = 0; row < 12; ++row) large |= LargeGlyphs[c][row];
        EXPECT_TRUE(small && medium && large) << "character " << c;
        EXPECT_EQ(medium & 0x3F, 0) << "medium glyphs use ten bits, character " << c;
    }
    for (int c : {0xF8, 0xF1}) {
        EXPECT_NE(SmallGlyphs[c][2] | SmallGlyphs[c][3], 0) << c;
        EXPECT_NE(MediumGlyphs[c][3] | MediumGlyphs[c][4], 0) << c;
    }
}

// Text against a pixel-by-pixel drawing of the same glyphs: every font, every bit offset, both
// rules, over a pattern, and cut at each edge of the screen.
TEST_F(Raster, TextIsItsGlyphsPixelForPixelAtAnyOffsetAndCutAtTheEdges) {
    struct Font {
        int font, width, height;
        bool (*ink)(unsigned char c, int row, int column);
    } fonts[] = {
        {SmallFont, 8, 8,
         [](unsigned char c, int r, int k) { return (SmallGlyphs[c][r] >> (7 - k) & 1) != 0; }},
        {MediumFont, 10, 11,
         [](unsigned char c, int r, int k) { return (MediumGlyphs[c][r] >> (15 - k) & 1) != 0; }},
        {LargeFont, 16, 12,
         [](unsigned char c, int r, int k) { return (LargeGlyphs[c][r] >> (15 - k) & 1) != 0; }},
    };
    const char text[] = "Kr\xF8 1:W";
    const int length = int(sizeof text) - 1;
    struct Place {
        int x, y;
    } places[] = {{120, 28}, {121, 30}, {122, 31}, {123, 32}, {124, 33}, {125, 34}, {126, 35},
                  {127, 36}, {-13, 50}, {-200, 60}, {600, 70}, {633, 80}, {300, -5}, {310, 195}};
    auto pattern = [] {
        RasterClear();
        for (int y = 0; y < 200; ++y)
            for (int x = y % 5; x < 640; x += 5) RasterPixel(x, y, RasterInk);
    };
    for (const Font &f : fonts) {
        for (int rule : {RuleXor, RuleOpaque}) {
            for (const Place &p : places) {
                pattern();
                std::vector<uint8_t> expected = Snapshot();
                for (int i = 0; i < length; ++i)
                    for (int r = 0; r < f.height; ++r)
                        for (int k = 0; k < f.width; ++k) {
                            int x = p.x + i * f.width + k, y = p.y + r;
                            if (x < 0 || x >= 640 || y < 0 || y >= 200) continue;
                            uint8_t bit = uint8_t(0x80 >> (x % 8));
                            uint8_t &byte = expected[y * 80 + x / 8];
                            bool ink = f.ink(static_cast<unsigned char>(text[i]), r, k);
                            if (rule == RuleXor) byte ^= ink ? bit : 0;
                            else byte = ink ? uint8_t(byte | bit) : uint8_t(byte & ~bit);
                        }
                FontDrawText(p.x, p.y, rule, f.font, text);
                ASSERT_EQ(Snapshot(), expected)
                    << "font " << f.font << " rule " << rule << " at " << p.x << "," << p.y;
            }
        }
    }
}
}  // namespace
