// Text on the raster: fixed-pitch cells, one glyph row at a time as a run of bits.
#include "platform/fonts.h"

#include <cstring>

#include "platform/font_data.h"
#include "platform/pal.h"
#include "platform/raster.h"

namespace {
// The glyph row of a character as left-aligned bits, for the three fonts.
uint32_t GlyphRow(int font, unsigned char c, int row) {
    switch (font) {
    case SmallFont: return uint32_t(SmallGlyphs[c][row]) << 24;
    case LargeFont: return uint32_t(LargeGlyphs[c][row]) << 16;
    default: return uint32_t(MediumGlyphs[c][row]) << 16;
    }
}
}  // namespace

int FontCellWidth(int font) {
    return font == SmallFont ? 8 : font == LargeFont ? 16 : 10;
}

int FontCellHeight(int font) {
    return font == SmallFont ? 8 : font == LargeFont ? 12 : 11;
}

int FontTextWidth(int font, const char *text) {
    // The width the program computes is the code's cell width times the length.
    return text ? (font >> 8 & 0xFF) * int(std::strlen(text)) : 0;
}

void FontDrawChars(int x, int y, int rule, int font, const char *text, int count) {
    if (text == nullptr) return;
    int width = FontCellWidth(font), height = FontCellHeight(font);
    BitsMode mode = rule == RuleXor ? BitsXor : BitsReplace;
    for (int i = 0; i < count && text[i]; ++i, x += width) {
        if (x >= ScreenWidth) break;
        if (x + width <= 0) continue;
        unsigned char c = static_cast<unsigned char>(text[i]);
        for (int row = 0; row < height; ++row) {
            uint32_t bits = GlyphRow(font, c, row);
            if (mode == BitsXor && bits == 0) continue;
            RasterBits(x, y + row, width, bits, mode);
        }
    }
}

void FontDrawText(int x, int y, int rule, int font, const char *text) {
    FontDrawChars(x, y, rule, font, text, 1 << 30);
}
