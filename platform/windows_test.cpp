// Windows and the key-label bar: frames, shadow and title geometry, save-under, the bar's boxes.
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/fonts.h"
#include "platform/memory.h"
#include "platform/raster.h"

namespace {
std::vector<uint8_t> Snapshot() {
    return std::vector<uint8_t>(&RasterScreen[0][0], &RasterScreen[0][0] + sizeof RasterScreen);
}

void Pattern() {
    RasterClear();
    for (int y = 0; y < 200; y += 3) RasterSpan(y, 0, 639, RasterInk);
    for (int x = 0; x < 640; x += 7) RasterBox(x, 0, x, 199, RasterInvert);
}

TEST(Windows, FrameInteriorShadowAndSaveUnderFollowTheStyle) {
    struct Case {
        int style, thickness;
        bool shadow, saved;
    } cases[] = {{WinPopup, 1, true, true},
                 {WinPopupBold, 2, true, true},
                 {WinSaveUnder | 1, 1, false, true},
                 {WinShadow | 3, 3, true, false}};
    for (const Case &c : cases) {
        Pattern();
        std::vector<uint8_t> before = Snapshot();
        std::size_t memory = PalMemoryInUse();
        WindowHandle window = WinOpen(c.style, 100, 40, 300, 120, nullptr);
        for (int t = 0; t < 5; ++t) {
            bool frame = t < c.thickness;
            EXPECT_EQ(RasterInkAt(100 + t, 80), frame) << c.style << " left " << t;
            EXPECT_EQ(RasterInkAt(300 - t, 80), frame) << c.style << " right " << t;
            EXPECT_EQ(RasterInkAt(200, 40 + t), frame) << c.style << " top " << t;
            EXPECT_EQ(RasterInkAt(200, 120 - t), frame) << c.style << " bottom " << t;
        }
        // The right strip runs from 4 below the top to 4 below the bottom, 6 wide; the bottom
        // strip from 6 right of the left edge, 4 high; both a checkerboard.
        for (int y = 30; y <= 130; ++y) {
            for (int x = 90; x <= 310; ++x) {
                bool right = x >= 301 && x <= 306 && y >= 44 && y <= 124;
                bool below = y >= 121 && y <= 124 && x >= 106 && x <= 300;
                if ((right || below) && c.shadow) {
                    ASSERT_EQ(RasterInkAt(x, y), (x + y) % 2 == 0) << x << "," << y;
                }
            }
        }
        if (c.shadow) {
            EXPECT_EQ(RasterInkAt(301, 43), before[43 * 80 + 301 / 8] >> (7 - 301 % 8) & 1);
            EXPECT_EQ(RasterInkAt(105, 121), before[121 * 80 + 105 / 8] >> (7 - 105 % 8) & 1);
        }
        EXPECT_FALSE(RasterInkAt(200, 80)) << "the interior is paper";
        WinClose(window);
        if (c.saved) {
            EXPECT_EQ(Snapshot(), before) << c.style;
        }
        EXPECT_EQ(PalMemoryInUse(), memory);
    }
}

TEST(Windows, TitleBarIsOnePixelTallerThanItsFontWithTheTitleCentredInWhite) {
    struct Case {
        int style, height;
    } cases[] = {{WinPopup, 12}, {WinPopup | WinSmallTitle, 9}};
    for (const Case &c : cases) {
        RasterClear();
        WindowHandle window = WinOpen(c.style, 50, 25, 590, 185, "P r o g r a m   H e l p");
        // The bar is black over the whole width except where the title's glyphs are white.
        for (int y = 25; y < 25 + c.height; ++y) EXPECT_TRUE(RasterInkAt(52, y)) << y;
        EXPECT_FALSE(RasterInkAt(52, 25 + c.height));
        int width = FontCellWidth(c.style & 0x20 ? SmallFont : MediumFont) * 23;
        int left = 50 + (541 - width) / 2;
        int white = 0;
        for (int y = 26; y < 25 + c.height; ++y)
            for (int x = 51; x < 590; ++x) {
                if (!RasterInkAt(x, y)) {
                    ++white;
                    EXPECT_TRUE(x >= left && x < left + width) << x << "," << y;
                }
            }
        EXPECT_GT(white, 40);
        WinClose(window);
    }
}

TEST(Windows, NestedWindowsRestoreTheScreenStepByStep) {
    Pattern();
    std::vector<uint8_t> base = Snapshot();
    WindowHandle outer = WinOpen(WinPopup, 30, 1, 600, 188, "Data Card Configuration");
    std::vector<uint8_t> withOuter = Snapshot();
    WindowHandle inner = WinOpen(WinPopupBold, 160, 1, 480, 188, "User Datacard");
    EXPECT_EQ(WinOpenCount(), 2);
    WinClose(inner);
    EXPECT_EQ(Snapshot(), withOuter);
    WinClose(outer);
    EXPECT_EQ(Snapshot(), base);
    EXPECT_EQ(WinOpenCount(), 0);
    WinClose(nullptr);  // harmless
}

TEST(KeyLabels, BoxesStandAtTheirPlacesWithLabelsWhiteAndCentred) {
    RasterClear();
    const char *labels[10] = {"Help", "Info",  "Data",   "AllData", "Find",
                              "MWC",  "State", "Family", "",        nullptr};
    WinShowKeyLabels(labels);
    const int lefts[10] = {31, 91, 151, 211, 275, 335, 395, 455, 519, 579};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(WinLabelBoxLeft(k), lefts[k]);
    for (int x = 0; x < 640; ++x) {
        bool inBox = false;
        for (int left : lefts) inBox = inBox || (x >= left && x <= left + 57);
        // Row 190 and 199 are solid in the boxes (the glyphs stay in rows 191..198).
        EXPECT_EQ(RasterInkAt(x, 190), inBox) << x;
        EXPECT_EQ(RasterInkAt(x, 199), inBox) << x;
    }
    // Empty and null labels leave plain black boxes; "AllData" starts at its box's left edge.
    for (int k : {8, 9})
        for (int y = 190; y <= 199; ++y)
            for (int x = lefts[k]; x <= lefts[k] + 57; ++x) ASSERT_TRUE(RasterInkAt(x, y));
    bool whiteAtLeft = false;
    for (int y = 191; y <= 198; ++y)
        whiteAtLeft = whiteAtLeft || !RasterInkAt(211, y) || !RasterInkAt(212, y);
    EXPECT_TRUE(whiteAtLeft);
    std::vector<uint8_t> once = Snapshot();
    WinShowKeyLabels(labels);
    EXPECT_EQ(Snapshot(), once) << "the bar is repainted, not inverted";
}

// The bar is kept between calls that show the same labels; whatever changed since (the labels'
// text, the bar's pixels) must still give exactly the bar a first drawing gives.
TEST(KeyLabels, ABarShownAgainIsTheBarAFirstDrawingGives) {
    const char *main[10] = {"Help", "Info",  "Data",   "AllData", "Find",
                            "MWC",  "State", "Family", "Config",  "Exit"};
    const char *other[10] = {"Help", "Info",  "Data",   "AllData", "Find",
                             "MWC",  "State", "Family", "Config",  "Quit"};
    auto firstDrawing = [](const char *const *labels) {
        Pattern();
        WinShowKeyLabels(labels);
        return Snapshot();
    };
    const std::vector<uint8_t> withMain = firstDrawing(main), withOther = firstDrawing(other);
    ASSERT_NE(withMain, withOther);

    char last[8] = "Exit";  // a label the caller changes in place
    const char *edited[10] = {"Help", "Info",  "Data",   "AllData", "Find",
                              "MWC",  "State", "Family", "Config",  last};
    Pattern();
    WinShowKeyLabels(edited);
    std::strcpy(last, "Quit");
    WinShowKeyLabels(edited);
    EXPECT_EQ(Snapshot(), withOther) << "the same array with other text";

    struct Damage {
        const char *what;
        int x1, y1, x2, y2;
    } damages[] = {{"inside a box", 40, 192, 60, 195}, {"one pixel", 600, 199, 600, 199},
                   {"the whole bar", 0, 190, 639, 199}};
    for (const Damage &d : damages) {
        Pattern();
        WinShowKeyLabels(main);
        RasterBox(d.x1, d.y1, d.x2, d.y2, RasterInvert);
        WinShowKeyLabels(main);
        // The gaps between the boxes are not the bar's: they keep the damage.
        std::vector<uint8_t> expected = withMain;
        for (int y = d.y1; y <= d.y2; ++y)
            for (int x = d.x1; x <= d.x2; ++x) {
                bool inBox = false;
                for (int k = 0; k < 10; ++k)
                    inBox = inBox ||
                            (x >= WinLabelBoxLeft(k) && x < WinLabelBoxLeft(k) + WinLabelBoxWidth);
                if (!inBox) expected[y * 80 + x / 8] ^= uint8_t(0x80 >> (x % 8));
            }
        EXPECT_EQ(Snapshot(), expected) << d.what;
    }
}

TEST(KeyLabels, ALabelWiderThanItsBoxIsDrawnEveryTime) {
    // Eight characters reach three pixels past each side of the first box, where the glyphs
    // invert the screen; a second drawing inverts them back.
    const char *wide[10] = {"ABCDEFGH", nullptr, nullptr, nullptr, nullptr,
                            nullptr,    nullptr, nullptr, nullptr, nullptr};
    RasterClear();
    WinShowKeyLabels(wide);
    int outside = 0;
    for (int y = 191; y <= 198; ++y)
        outside += RasterInkAt(28, y) + RasterInkAt(29, y) + RasterInkAt(30, y);
    ASSERT_GT(outside, 0);
    WinShowKeyLabels(wide);
    for (int y = 191; y <= 198; ++y)
        for (int x = 28; x <= 30; ++x) EXPECT_FALSE(RasterInkAt(x, y)) << x << "," << y;
}
}  // namespace

TEST(KeyLabels, APressIsTheKeyOfALabelledBoxThatNoLaterWindowCovers) {
    RasterClear();
    WindowHandle before = WinOpen(WinPopup, 20, 150, 200, 192, nullptr);  // opened before the bar
    const char *const labels[10] = {"One", nullptr, "",  "Four", "Five",
                                    "Six", "7",     "8", "9",    "Ten"};
    WinShowKeyLabels(labels);
    struct Case {
        int x, y;
        uint16_t key;
    } cases[] = {
        {31, 190, KeyF1},   {88, 199, KeyF1},    // the F1 box's corners
        {60, 189, 0},       {89, 195, 0},        // above the bar; the gap after it
        {120, 195, 0},      {180, 195, 0},       // the boxes without a label
        {211, 195, KeyF4},  {275, 195, KeyF5},   // either side of the wider gap
        {636, 199, KeyF10}, {637, 195, 0},       // the last box's end and past it
    };
    for (const Case &c : cases) EXPECT_EQ(WinLabelKeyAt(c.x, c.y), c.key) << c.x << "," << c.y;
    // A window opened after the bar lies over it, its shadow included.
    WindowHandle over = WinOpen(WinPopup, 250, 100, 400, 189, nullptr);
    EXPECT_EQ(WinLabelKeyAt(300, 192), 0);    // the F5 box under the shadow
    EXPECT_EQ(WinLabelKeyAt(400, 195), KeyF7);  // below the shadow
    EXPECT_EQ(WinLabelKeyAt(252, 192), KeyF4);  // the shadow starts 6 pixels in from the left
    EXPECT_EQ(WinLabelKeyAt(256, 192), 0);
    WinClose(over);
    EXPECT_EQ(WinLabelKeyAt(300, 192), KeyF5);
    WinClose(before);
}
