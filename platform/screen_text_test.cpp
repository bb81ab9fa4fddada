// The screen's text kept beside the pixels: drawn and erased the way the pixels are, windows
// covering and restoring it, the reading order, the change column and the UTF-8 of the fonts.
#include "platform/screen_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/font_data.h"
#include "platform/fonts.h"
#include "platform/pal.h"
#include "platform/raster.h"
#include "platform/windows.h"

namespace {
// The buffer holds 65,536 bytes, far more than these tests put on the screen, so nothing read
// through here is cut short.
std::string Read(bool changes = false) {
    std::vector<char> out(1 << 16);
    int length = TextRead(out.data(), int(out.size()), changes);
    return std::string(out.data(), std::size_t(length));
}

// The screen's own lines, without the heading and the (empty) key labels.
std::string ScreenLines() {
    std::string text = Read();
    std::size_t at = text.find("screen\n");
    // The 7 is the length of "screen\n". Both searches take the first match, so a drawn text
    // ending in "keys" would cut the result short.
    return text.substr(at + 7, text.find("keys\n") - at - 7);
}

// The text tables are globals that outlive a test. TextStart empties them and turns keeping on, so
// each test begins with no texts, images, layers or labels.
class ScreenTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextStart();
        RasterClear();
    }
};

TEST_F(ScreenTextTest, TextsComeAndGoAsTheirPixelsDo) {
    // Each step acts on what the steps before it left, so their order matters. The small text at y
    // 43 fills rows 43 to 50 and its middle row is 46: a box from row 50 down leaves it, a box on
    // row 46 alone removes it.
    struct Step {
        const char *what;
        void (*act)();
        const char *lines;
    } steps[] = {
        {"xor", [] { FontDrawText(120, 28, RuleXor, LargeFont, "Iron"); }, "  Iron\n"},
        {"xor again", [] { FontDrawText(120, 28, RuleXor, LargeFont, "Iron"); }, ""},
        {"opaque, trailing blanks",
         [] { FontDrawText(120, 50, RuleOpaque, MediumFont, "Halogens   "); }, "  Halogens\n"},
        {"xor elsewhere", [] { FontDrawText(120, 43, RuleXor, SmallFont, "Family: Halogens"); },
         "  Family: Halogens\n  Halogens\n"},
        {"blanks over both",
         [] { FontDrawText(120, 45, RuleOpaque, MediumFont, "                   "); }, ""},
        // Drawn by exclusive-or over a text that blanks erased: the pixels show it again.
        {"xor over blanks", [] { FontDrawText(120, 43, RuleXor, SmallFont, "Family: Halogens"); },
         "  Family: Halogens\n"},
        // A box over a text's last row only (the next row's band of a list) leaves it.
        {"box over the last row", [] { RasterBox(110, 50, 300, 60, RasterInk); },
         "  Family: Halogens\n"},
        {"box over the middle", [] { RasterBox(110, 46, 300, 46, RasterPaper); }, ""},
        {"inverted box",
         [] {
             FontDrawText(10, 10, RuleOpaque, SmallFont, "Kept");
             RasterBox(0, 0, 639, 199, RasterInvert);
         },
         "  Kept\n"},
        {"off the right edge", [] { FontDrawText(600, 100, RuleOpaque, MediumFont, "Cut here"); },
         "  Kept\n  Cut\n"},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(ScreenLines(), step.lines) << step.what;
    }
}

// Covered texts stay in the table and are only skipped while reading, which is why they return
// without being redrawn.
TEST_F(ScreenTextTest, WindowsCoverTheTextBeneathAndTakeTheirOwnAwayWhenTheyClose) {
    FontDrawText(120, 28, RuleXor, LargeFont, "Iron");
    FontDrawText(430, 131, RuleOpaque, MediumFont, "Version 3.30");
    // The window spans x 15 to 300 and y 20 to 150, so it hides "Iron" at (120, 28) but not the
    // version at x 430.
    WindowHandle info = WinOpen(WinPopupBold, 15, 20, 300, 150, "General Information");
    FontDrawText(50, 70, RuleOpaque, LargeFont, "26 - Iron - Fe");
    WindowHandle menu = WinOpen(WinPopup, 200, 100, 380, 160, nullptr);
    // The point (210, 110) lies in both windows. The topmost one owns the text, so closing the
    // menu removes "Row" and leaves the text of the window below.
    FontDrawText(210, 110, RuleXor, MediumFont, "Row");
    EXPECT_EQ(Read(),
              "window\n  Row\nwindow General Information\n  26 - Iron - Fe\n"
              "screen\n  Version 3.30\nkeys\n");
    WinClose(menu);
    EXPECT_EQ(Read(),
              "window General Information\n  26 - Iron - Fe\nscreen\n  Version 3.30\nkeys\n");
    WinClose(info);
    EXPECT_EQ(Read(), "screen\n  Iron\n  Version 3.30\nkeys\n");
    // Exclusive-or takes the name away again, as on the screen under a closed window.
    FontDrawText(120, 28, RuleXor, LargeFont, "Iron");
    EXPECT_EQ(Read(), "screen\n  Version 3.30\nkeys\n");
}

TEST_F(ScreenTextTest, LinesReadTopToBottomAndTouchingPiecesOfARowJoin) {
    // A formula: symbols at y 22, counts two pixels after them at y 27.
    FontDrawText(120, 22, RuleOpaque, MediumFont, "H");
    FontDrawText(142, 22, RuleOpaque, MediumFont, "O");
    // The "H" fills x 120 to 129 and y 22 to 32, so its middle row is 27. A top at 27 still counts
    // as the same row, and the gap 132 - 129 - 1 = 2 is under 8, so the pieces join. Being drawn
    // last does not matter, as a row is sorted by x.
    FontDrawText(132, 27, RuleOpaque, SmallFont, "2");
    // The "O" ends at x 151, leaving a gap of 148 pixels, so this piece gets its own line.
    FontDrawText(300, 22, RuleOpaque, MediumFont, "apart");
    FontDrawText(35, 157, RuleOpaque, SmallFont, "Series");
    FontDrawText(35, 149, RuleOpaque, SmallFont, "Lanthanide");
    EXPECT_EQ(ScreenLines(), "  H2O\n  apart\n  Lanthanide\n  Series\n");
}

TEST_F(ScreenTextTest, ImageWordsComeFirstAndGoLikeAnInvertedBox) {
    const char *const iron[] = {"Iron", "Fe", "26", nullptr};
    // Blanks at the end of a part are trimmed and empty parts skipped, so no stray comma appears.
    const char *const padded[] = {"Noble Gases     ", "", "Helium", nullptr};
    FontDrawText(120, 28, RuleXor, LargeFont, "Iron");
    DescribeImage(292, 67, 318, 83, iron);
    EXPECT_EQ(ScreenLines(), "  Iron, Fe, 26\n  Iron\n");
    DescribeImage(50, 5, 590, 185, padded);
    EXPECT_EQ(ScreenLines(), "  Iron, Fe, 26\n  Noble Gases, Helium\n  Iron\n");
    // The same box and the same words free the entry; the other image keeps its own.
    DescribeImage(292, 67, 318, 83, iron);
    EXPECT_EQ(ScreenLines(), "  Noble Gases, Helium\n  Iron\n");
    WindowHandle window = WinOpen(WinPopup, 40, 0, 600, 190, nullptr);
    EXPECT_EQ(ScreenLines(), "") << "covered by the window";
    WinClose(window);
    EXPECT_EQ(ScreenLines(), "  Noble Gases, Helium\n  Iron\n");
}

TEST_F(ScreenTextTest, TheChangeColumnMarksWhatIsNewSinceTheLastWait) {
    // The eight entries not given are null, which is stored as an empty label and left out of the
    // reading.
    const char *const labels[10] = {"Help", "Info"};
    const char *const other[10] = {"Help", "Press"};
    WinShowKeyLabels(labels);
    FontDrawText(120, 28, RuleXor, LargeFont, "Iron");
    FontDrawText(430, 131, RuleOpaque, MediumFont, "Version 3.30");
    EXPECT_EQ(Read(true), " screen\n*  Iron\n*  Version 3.30\n keys\n*  F1 Help\n*  F2 Info\n");
    TextWaited();
    // The same labels again are no change; a name drawn afresh is, even with the same words.
    WinShowKeyLabels(labels);
    // The first call removes the name and the second adds it as a new entry, whose fresh flag is
    // set.
    FontDrawText(120, 28, RuleXor, LargeFont, "Iron");
    FontDrawText(120, 28, RuleXor, LargeFont, "Iron");
    EXPECT_EQ(Read(true), " screen\n*  Iron\n   Version 3.30\n keys\n   F1 Help\n   F2 Info\n");
    TextWaited();
    // Labels are compared by content with those at the last wait, so only F2 is marked.
    WinShowKeyLabels(other);
    WindowHandle window = WinOpen(WinPopup, 10, 10, 100, 100, "Title");
    FontDrawText(20, 30, RuleOpaque, MediumFont, "Row");
    // The mark goes to the text drawn last, so this must directly follow the drawing of "Row".
    TextMarkLast(TextHighlighted);
    EXPECT_EQ(Read(true),
              "*window Title\n*> Row\n screen\n   Iron\n   Version 3.30\n keys\n   F1 Help\n*  F2 "
              "Press\n");
    WinClose(window);
}

TEST_F(ScreenTextTest, TheFontsCharactersBeyondAsciiAreWrittenInUtf8) {
    // The literal is split because a hex escape takes every hex digit after it: "\xF8C" would be
    // read as one character.
    FontDrawText(10, 10, RuleOpaque, MediumFont,
                 "-259.20 \xF8"
                 "C [\xF1"
                 "4] \x01\xE6");
    EXPECT_EQ(ScreenLines(),
              "  -259.20 \xC2\xB0"
              "C [\xC2\xB1"
              "4] \xEF\xBF\xBD\xEF\xBF\xBD\n");
    // Only these two have glyphs: every other byte beyond ASCII shows a blank cell.
    for (int code = 0; code < 256; ++code) {
        bool ink = false;
        for (int row = 0; row < 11; ++row) ink = ink || MediumGlyphs[code][row] != 0;
        // The range starts at 0x21 because a space has no ink. A new glyph beyond ASCII would fail
        // here, a sign that the reader's Extras table needs it too.
        bool ascii = code >= 0x21 && code <= 0x7E;
        EXPECT_EQ(ink, ascii || code == 0xF1 || code == 0xF8) << code;
    }
}

TEST_F(ScreenTextTest, FullTablesAndShortBuffersLoseWordsButNeverOverrun) {
    // Five rows of 80 cells, 10 pixels apart so that no row erases another. Of the 400 texts the
    // table takes the first 256.
    for (int i = 0; i < 400; ++i) FontDrawText(i % 80 * 8, i / 80 * 10, RuleOpaque, SmallFont, "x");
    std::string text = Read();
    EXPECT_EQ(std::count(text.begin(), text.end(), 'x'), 256);
    char small[16];
    std::memset(small, '#', sizeof small);
    // Size 10 leaves room for nine bytes, "screen\n" and two blanks, and the closing zero. The '#'
    // after it shows that nothing was written past the limit.
    EXPECT_EQ(TextRead(small, 10, false), 9);
    EXPECT_EQ(small[9], '\0');
    EXPECT_EQ(small[10], '#');
    EXPECT_EQ(TextRead(small, 0, false), 0);
}
}  // namespace
