// The terminal front end's geometry: pixel modes at the largest whole scale that fits, character
// modes reduced to the cells (or one dot a pixel, panned), always centred.
#include "platform/term/layout.h"

#include <algorithm>
#include <cstring>

#include "platform/pal.h"

namespace {
void DotsPerCell(int mode, int &wide, int &high) {
    wide = mode == TermAscii ? 1 : 2;
    high = mode == TermBraille ? 4 : mode == TermBlocks ? 2 : 1;
}

int Ink(ScreenBits screen, int x, int y) { return screen[y][x >> 3] >> (7 - (x & 7)) & 1; }
}  // namespace

void TermLayOut(int mode, int cols, int rows, int pixelWidth, int pixelHeight, bool full,
                int panX, int panY, TermLayout &layout) {
    layout = TermLayout{};
    rows = std::max(1, rows - 1);
    cols = std::max(1, cols);
    layout.rowsFree = rows;
    if (TermPixelMode(mode) && pixelWidth > 0 && pixelHeight > 0) {
        int scale = std::min(cols * pixelWidth / ScreenWidth, rows * pixelHeight / ScreenHeight);
        if (scale >= 1) {
            layout.mode = mode;
            layout.cellWidth = pixelWidth, layout.cellHeight = pixelHeight;
            layout.scale = scale;
            layout.widthCells = (ScreenWidth * scale + pixelWidth - 1) / pixelWidth;
            layout.heightCells = (ScreenHeight * scale + pixelHeight - 1) / pixelHeight;
            layout.originCol = (cols - layout.widthCells) / 2;
            layout.originRow = (rows - layout.heightCells) / 2;
            return;
        }
    }
    if (TermPixelMode(mode)) mode = TermBraille;  // too few pixels: the best character mode
    layout.mode = mode;
    DotsPerCell(mode, layout.cellWidth, layout.cellHeight);
    int roomWide = cols * layout.cellWidth, roomHigh = rows * layout.cellHeight;
    layout.full = full;
    // One dot a pixel when asked, or when the terminal has room for all of them anyway.
    if (full || (roomWide >= ScreenWidth && roomHigh >= ScreenHeight)) {
        layout.viewWidth = layout.dotsWide = std::min(roomWide, ScreenWidth);
        layout.viewHeight = layout.dotsHigh = std::min(roomHigh, ScreenHeight);
        layout.viewX = std::clamp(panX, 0, ScreenWidth - layout.viewWidth);
        layout.viewY = std::clamp(panY, 0, ScreenHeight - layout.viewHeight);
    } else {
        layout.dotsWide = std::min(roomWide, ScreenWidth);
        layout.dotsHigh = std::min(roomHigh, ScreenHeight);
        layout.viewWidth = ScreenWidth, layout.viewHeight = ScreenHeight;
    }
    // Whole cells of dots: the last column or row of cells may hold fewer picture dots.
    layout.widthCells = (layout.dotsWide + layout.cellWidth - 1) / layout.cellWidth;
    layout.heightCells = (layout.dotsHigh + layout.cellHeight - 1) / layout.cellHeight;
    layout.dotsWide = layout.widthCells * layout.cellWidth;
    layout.dotsHigh = layout.heightCells * layout.cellHeight;
    layout.originCol = (cols - layout.widthCells) / 2;
    layout.originRow = (rows - layout.heightCells) / 2;
}

namespace {
// Ink counts along each screen row, kept from call to call: Prefix[y][x] is the ink in row y left
// of x. Only rows whose bytes changed since the last call are counted again.
uint16_t Prefix[ScreenHeight][ScreenWidth + 1];
uint8_t Counted[ScreenHeight][ScreenRowBytes];
bool RowChanged[ScreenHeight];
bool HaveCounted = false;

void CountRows(ScreenBits screen) {
    for (int y = 0; y < ScreenHeight; ++y) {
        RowChanged[y] = !HaveCounted || std::memcmp(Counted[y], screen[y], ScreenRowBytes) != 0;
        if (!RowChanged[y]) continue;
        std::memcpy(Counted[y], screen[y], ScreenRowBytes);
        uint16_t *row = Prefix[y];
        row[0] = 0;
        for (int x = 0; x < ScreenWidth; ++x) row[x + 1] = uint16_t(row[x] + Ink(screen, x, y));
    }
    HaveCounted = true;
}

int InkIn(int x0, int x1, int y0, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y) ink += Prefix[y][x1] - Prefix[y][x0];
    return ink;
}

// A dot's box of screen pixels along one axis.
struct Span {
    int from, to;
};

Span SpanOf(int index, int view, int viewSize, int dots) {
    return {view + index * viewSize / dots, view + (index + 1) * viewSize / dots};
}
}  // namespace

// A dot stands for a box of screen pixels and shows ink as soon as a quarter of the box is ink:
// the screen's text and rules are one pixel of ink thin, and a plain majority would lose them;
// ink areas (the cursor, title bars, the key labels) stay whole, their paper text lost.
void TermReduce(ScreenBits screen, const TermLayout &layout, uint8_t *dots, bool whole) {
    CountRows(screen);
    int pictureWide = layout.full ? layout.viewWidth : std::min(layout.dotsWide, ScreenWidth);
    int pictureHigh = layout.full ? layout.viewHeight : std::min(layout.dotsHigh, ScreenHeight);
    Span columns[ScreenWidth];
    for (int i = 0; i < pictureWide; ++i) columns[i] = SpanOf(i, layout.viewX, layout.viewWidth, pictureWide);
    for (int j = 0; j < layout.dotsHigh; ++j) {
        uint8_t *dot = &dots[j * layout.dotsWide];
        if (j >= pictureHigh) {
            std::memset(dot, 0, std::size_t(layout.dotsWide));
            continue;
        }
        Span rows = SpanOf(j, layout.viewY, layout.viewHeight, pictureHigh);
        if (!whole && std::none_of(RowChanged + rows.from, RowChanged + rows.to,
                                   [](bool changed) { return changed; }))
            continue;  // nothing under this row of dots changed
        std::memset(dot + pictureWide, 0, std::size_t(layout.dotsWide - pictureWide));
        for (int i = 0; i < pictureWide; ++i) {
            const Span &c = columns[i];
            int area = (c.to - c.from) * (rows.to - rows.from);
            dot[i] = uint8_t(4 * InkIn(c.from, c.to, rows.from, rows.to) >= area);
        }
    }
}

bool TermCellToPixel(const TermLayout &layout, int col, int row, int &x, int &y) {
    col -= layout.originCol, row -= layout.originRow;
    if (col < 0 || row < 0 || col >= layout.widthCells || row >= layout.heightCells) return false;
    if (TermPixelMode(layout.mode)) {
        x = (col * layout.cellWidth + layout.cellWidth / 2) / layout.scale;
        y = (row * layout.cellHeight + layout.cellHeight / 2) / layout.scale;
    } else {
        int pictureWide = layout.full ? layout.viewWidth : std::min(layout.dotsWide, ScreenWidth);
        int pictureHigh = layout.full ? layout.viewHeight : std::min(layout.dotsHigh, ScreenHeight);
        int dx = col * layout.cellWidth + layout.cellWidth / 2;
        int dy = row * layout.cellHeight + layout.cellHeight / 2;
        x = layout.viewX + dx * layout.viewWidth / pictureWide;
        y = layout.viewY + dy * layout.viewHeight / pictureHigh;
    }
    return x >= 0 && y >= 0 && x < ScreenWidth && y < ScreenHeight;
}
