// Text on the raster: fixed-pitch cells, one glyph row at a time as a run of bits.
#include "platform/fonts.h"

#include <algorithm>
#include <cstring>

#include "platform/font_data.h"
#include "platform/pal.h"
#include "platform/raster.h"

namespace {
// Row by row, the glyph rows of the whole text are gathered into 32-pixel runs, so the screen is
// written a word at a time rather than a glyph at a time. Shift left-aligns a glyph row.
template <typename Row, int Height, int Shift>
void DrawRows(const Row (*glyphs)[Height], int x, int y, int width, RasterBitsMode mode,
              const unsigned char *text, int count) {
    for (int row = 0; row < Height; ++row) {
        uint64_t gathered = 0;  // left-aligned at bit 63
        int bits = 0, at = x;
        for (int i = 0; i < count; ++i) {
            gathered |= uint64_t(uint32_t(glyphs[text[i]][row]) << Shift) << (32 - bits);
            bits += width;
            if (bits >= 32) {
                // Blank runs change nothing under exclusive-or.
                if (mode != RasterBitsXor || (gathered >> 32) != 0)
                    RasterBits(at, y + row, 32, uint32_t(gathered >> 32), mode);
                gathered <<= 32;
                bits -= 32;
                at += 32;
            }
        }
        if (bits > 0 && (mode != RasterBitsXor || gathered != 0))
            RasterBits(at, y + row, bits, uint32_t(gathered >> 32), mode);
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
    int width = FontCellWidth(font);
    RasterBitsMode mode = rule == RuleXor ? RasterBitsXor : RasterBitsReplace;
    int length = 0;
    while (length < count && text[length]) ++length;
    int visible = std::min(length, (ScreenWidth - x + width - 1) / width);  // cells left of 640
    if (mode == RasterBitsXor)  // trailing blanks change nothing under exclusive-or
        while (visible > 0 && text[visible - 1] == ' ') --visible;
    if (visible <= 0) return;
    auto *bytes = reinterpret_cast<const unsigned char *>(text);
    if (font == SmallFont) DrawRows<uint8_t, 8, 24>(SmallGlyphs, x, y, width, mode, bytes, visible);
    else if (font == LargeFont) DrawRows<uint16_t, 12, 16>(LargeGlyphs, x, y, width, mode, bytes, visible);
    else DrawRows<uint16_t, 11, 16>(MediumGlyphs, x, y, width, mode, bytes, visible);
}

void FontDrawText(int x, int y, int rule, int font, const char *text) {
    FontDrawChars(x, y, rule, font, text, 1 << 30);
}
