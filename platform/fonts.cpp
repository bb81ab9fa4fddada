// Text on the raster: fixed-pitch cells, one glyph row at a time, written a whole byte at a time.
#include "platform/fonts.h"

#include <algorithm>
#include <cstring>

#include "platform/font_data.h"
#include "platform/pal.h"
#include "platform/raster.h"
#include "platform/screen_text.h"

namespace {
// One glyph row after another is shifted into a bit stream that starts at x's place in its byte,
// and each byte of the screen is written once, whole: with exclusive-or directly, opaque with the
// screen's own pixels kept left of the first cell and right of the last. Width is the cell's
// width, RowBits the bits of a glyph row (MSB leftmost); with Cut, bytes off the screen are
// skipped (a text that stands wholly on the screen is drawn without the test).
template <typename Row, int Height, int Width, int RowBits, bool Xor, bool Cut>
void DrawRows(const Row (*glyphs)[Height], int x, int y, const unsigned char *text, int count) {
    const int offset = x & 7, firstByte = x >> 3;  // x < 0 rounds down, as it should
    auto onScreen = [](int at) { return !Cut || unsigned(at) < unsigned(ScreenRowBytes); };
    for (int row = std::max(0, -y); row < Height && y + row < ScreenHeight; ++row) {
        uint8_t *line = RasterScreen[y + row];
        int at = firstByte;
        uint32_t stream = 0;  // the low `pending` bits are still to be written
        int pending = offset;
        if (!Xor && onScreen(at)) stream = uint32_t(line[at] >> (8 - offset));  // left of the text
        for (int i = 0; i < count; ++i) {
            stream = stream << Width | uint32_t(glyphs[text[i]][row]) >> (RowBits - Width);
            pending += Width;
            while (pending >= 8) {
                pending -= 8;
                uint8_t byte = uint8_t(stream >> pending);
                if (onScreen(at)) line[at] = Xor ? uint8_t(line[at] ^ byte) : byte;
                ++at;
            }
        }
        if (pending > 0 && onScreen(at)) {
            uint8_t byte = uint8_t(stream << (8 - pending));
            if (Xor) line[at] ^= byte;
            else line[at] = uint8_t(byte | (line[at] & (0xFF >> pending)));  // right of the text
        }
    }
}

template <typename Row, int Height, int Width, int RowBits>
void DrawCells(const Row (*glyphs)[Height], int x, int y, RasterBitsMode mode,
               const unsigned char *text, int count) {
    bool cut = x < 0 || x + count * Width > ScreenWidth;
    if (mode == RasterBitsXor) {
        if (cut) DrawRows<Row, Height, Width, RowBits, true, true>(glyphs, x, y, text, count);
        else DrawRows<Row, Height, Width, RowBits, true, false>(glyphs, x, y, text, count);
    } else {
        if (cut) DrawRows<Row, Height, Width, RowBits, false, true>(glyphs, x, y, text, count);
        else DrawRows<Row, Height, Width, RowBits, false, false>(glyphs, x, y, text, count);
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
    if (ScreenTextOn) TextDrawn(x, y, rule, font, text, std::max(visible, 0));
    if (mode == RasterBitsXor)  // trailing blanks change nothing under exclusive-or
        while (visible > 0 && text[visible - 1] == ' ') --visible;
    if (visible <= 0) return;
    auto *bytes = reinterpret_cast<const unsigned char *>(text);
    if (font == SmallFont) DrawCells<uint8_t, 8, 8, 8>(SmallGlyphs, x, y, mode, bytes, visible);
    else if (font == LargeFont)
        DrawCells<uint16_t, 12, 16, 16>(LargeGlyphs, x, y, mode, bytes, visible);
    else DrawCells<uint16_t, 11, 10, 16>(MediumGlyphs, x, y, mode, bytes, visible);
}

void FontDrawText(int x, int y, int rule, int font, const char *text) {
    FontDrawChars(x, y, rule, font, text, 1 << 30);
}
