// The screen raster: spans, boxes, lines, bit rows, images and save/restore.
#include "platform/raster.h"

#include <algorithm>
#include <cstring>

#include "platform/memory.h"
#include "platform/pal.h"
#include "platform/screen_text.h"

uint8_t RasterScreen[ScreenHeight][ScreenRowBytes];

namespace {
// Applies a byte with a mask of the pixels it changes.
inline void ApplyByte(uint8_t &target, uint8_t mask, RasterMode mode) {
    if (mode == RasterInk) target |= mask;
    else if (mode == RasterPaper) target &= uint8_t(~mask);
    else target ^= mask;
}

inline bool ClipRect(int &x1, int &y1, int &x2, int &y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, ScreenWidth - 1);
    y2 = std::min(y2, ScreenHeight - 1);
    return x1 <= x2 && y1 <= y2;
}
}  // namespace

void RasterClear() {
    std::memset(RasterScreen, 0, sizeof RasterScreen);
    if (ScreenTextOn) TextClear();
}

bool RasterInkAt(int x, int y) {
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return false;
    return (RasterScreen[y][x >> 3] >> (7 - (x & 7))) & 1;
}

namespace {
// Rows y1..y2 of the columns x1..x2, all on the screen: the edge masks are worked out once and
// every byte between them is written whole.
template <RasterMode Mode>
void FillRowsIn(int x1, int y1, int x2, int y2) {
    int first = x1 >> 3, last = x2 >> 3;
    uint8_t headMask = uint8_t(0xFF >> (x1 & 7));
    uint8_t tailMask = uint8_t(0xFF << (7 - (x2 & 7)));
    if (first == last) headMask &= tailMask, tailMask = 0;
    for (int y = y1; y <= y2; ++y) {
        uint8_t *row = RasterScreen[y];
        ApplyByte(row[first], headMask, Mode);
        for (int b = first + 1; b < last; ++b) ApplyByte(row[b], 0xFF, Mode);
        if (last > first) ApplyByte(row[last], tailMask, Mode);
    }
}

void FillRows(int x1, int y1, int x2, int y2, RasterMode mode) {
    if (mode == RasterInk) FillRowsIn<RasterInk>(x1, y1, x2, y2);
    else if (mode == RasterPaper) FillRowsIn<RasterPaper>(x1, y1, x2, y2);
    else FillRowsIn<RasterInvert>(x1, y1, x2, y2);
}
}  // namespace

// The row is clipped as a rectangle's top and bottom apart, so a row off the screen stays off.
void RasterSpan(int y, int x1, int x2, RasterMode mode) {
    int y1 = y, y2 = y;
    if (ClipRect(x1, y1, x2, y2)) FillRows(x1, y1, x2, y2, mode);
}

void RasterBox(int x1, int y1, int x2, int y2, RasterMode mode) {
    if (!ClipRect(x1, y1, x2, y2)) return;
    if (ScreenTextOn && mode != RasterInvert) TextBoxFilled(x1, y1, x2, y2);
    FillRows(x1, y1, x2, y2, mode);
}

void RasterPixel(int x, int y, RasterMode mode) {
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return;
    ApplyByte(RasterScreen[y][x >> 3], uint8_t(0x80 >> (x & 7)), mode);
}

void RasterLine(int x1, int y1, int x2, int y2, RasterMode mode) {
    if (y1 == y2) return RasterSpan(y1, x1, x2, mode);
    if (x1 == x2) {
        if (y1 > y2) std::swap(y1, y2);
        for (int y = std::max(y1, 0); y <= std::min(y2, ScreenHeight - 1); ++y)
            RasterPixel(x1, y, mode);
        return;
    }
    // Bresenham; endpoints far off the screen are cut to a sane range first.
    auto cut = [](int v) { return std::clamp(v, -4096, 4096); };
    x1 = cut(x1), y1 = cut(y1), x2 = cut(x2), y2 = cut(y2);
    long dx = std::abs(long(x2) - x1), dy = -std::abs(long(y2) - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long error = dx + dy;
    long x = x1, y = y1;
    for (long steps = 0; steps <= dx - dy; ++steps) {
        RasterPixel(int(x), int(y), mode);
        if (x == x2 && y == y2) break;
        long twice = 2 * error;
        if (twice >= dy) { error += dy; x += sx; }
        if (twice <= dx) { error += dx; y += sy; }
    }
}

void RasterBits(int x, int y, int width, uint32_t bits, RasterBitsMode mode) {
    if (y < 0 || y >= ScreenHeight || width <= 0) return;
    if (width > 32) width = 32;
    if (x < 0) {
        if (-x >= width) return;
        bits <<= -x;
        width += x;
        x = 0;
    }
    if (x + width > ScreenWidth) width = ScreenWidth - x;
    if (width <= 0) return;
    int offset = x & 7;
    uint64_t value = uint64_t(bits) << (32 - offset);
    uint64_t mask = (~uint64_t(0) << (64 - width)) >> offset;
    value &= mask;
    uint8_t *row = RasterScreen[y] + (x >> 3);
    int count = (offset + width + 7) >> 3;
    for (int k = 0; k < count; ++k) {
        uint8_t b = uint8_t(value >> (56 - 8 * k));
        uint8_t m = uint8_t(mask >> (56 - 8 * k));
        if (mode == RasterBitsReplace) row[k] = uint8_t((row[k] & ~m) | b);
        else row[k] ^= b;
    }
}

void RasterImage(int x, int y, const uint8_t *image, RasterBitsMode mode) {
    if (image == nullptr) return;
    int width = image[4] | image[5] << 8;
    int height = image[6] | image[7] << 8;
    int rowBytes = (width + 7) / 8;
    const uint8_t *data = image + 8;
    for (int r = 0; r < height; ++r, data += rowBytes) {
        for (int c = 0; c < width; c += 32) {
            uint32_t bits = 0;
            for (int k = 0; k < 4; ++k) {
                int index = c / 8 + k;
                if (index < rowBytes) bits |= uint32_t(data[index]) << (24 - 8 * k);
            }
            RasterBits(x + c, y + r, std::min(32, width - c), bits, mode);
        }
    }
}

void RasterChecker(int x1, int y1, int x2, int y2) {
    if (!ClipRect(x1, y1, x2, y2)) return;
    for (int y = y1; y <= y2; ++y) {
        // Even rows have ink on even x: 0xAA has ink at x % 8 == 0, 2, 4, 6.
        uint32_t pattern = (y & 1) ? 0x55555555u : 0xAAAAAAAAu;
        for (int x = x1; x <= x2; x += 32) {
            int width = std::min(32, x2 - x + 1);
            uint32_t bits = (x & 1) ? ~pattern : pattern;
            RasterBits(x, y, width, bits, RasterBitsReplace);
        }
    }
}

RasterSaved RasterSave(int x1, int y1, int x2, int y2) {
    RasterSaved saved{1, 0, 0, 0, nullptr};
    if (!ClipRect(x1, y1, x2, y2)) return saved;
    saved = {x1, y1, x2, y2, nullptr};
    int columns = (x2 >> 3) - (x1 >> 3) + 1;
    saved.bytes = static_cast<uint8_t *>(PalAlloc(std::size_t(columns) * (y2 - y1 + 1)));
    for (int y = y1; y <= y2; ++y)
        std::memcpy(saved.bytes + (y - y1) * columns, &RasterScreen[y][x1 >> 3], columns);
    return saved;
}

void RasterRestore(RasterSaved &saved) {
    if (saved.bytes == nullptr) return;
    int first = saved.x1 >> 3, last = saved.x2 >> 3, columns = last - first + 1;
    uint8_t headMask = uint8_t(0xFF >> (saved.x1 & 7));
    uint8_t tailMask = uint8_t(0xFF << (7 - (saved.x2 & 7)));
    for (int y = saved.y1; y <= saved.y2; ++y) {
        const uint8_t *from = saved.bytes + (y - saved.y1) * columns;
        uint8_t *row = RasterScreen[y] + first;
        for (int k = 0; k < columns; ++k) {
            uint8_t mask = 0xFF;
            if (k == 0) mask &= headMask;
            if (k == columns - 1) mask &= tailMask;
            row[k] = uint8_t((row[k] & ~mask) | (from[k] & mask));
        }
    }
    PalFree(saved.bytes);
    saved.bytes = nullptr;
}
