// The terminal front end's geometry: pixel modes at the largest whole scale that fits, character
// modes reduced to the cells (or one dot a pixel, panned), always centred.
#include "platform/term/layout.h"

#include <algorithm>

#include "platform/pal.h"

namespace {
void DotsPerCell(int mode, int &wide, int &high) {
    wide = mode == TermAscii ? 1 : 2;
    high = mode == TermBraille ? 4 : mode == TermBlocks ? 2 : 1;
}

bool Ink(ScreenBits screen, int x, int y) { return screen[y][x >> 3] >> (7 - (x & 7)) & 1; }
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

// A dot stands for a box of screen pixels. The screen's text and rules are one pixel thin, so a
// plain majority would lose them: a dot takes the colour that is the minority around it (the
// box and its neighbours) as soon as a quarter of the box has it, and the majority otherwise.
void TermReduce(ScreenBits screen, const TermLayout &layout, uint8_t *dots) {
    int wide = std::min(layout.dotsWide, layout.widthCells * layout.cellWidth);
    int pictureWide = layout.full ? layout.viewWidth : std::min(layout.dotsWide, ScreenWidth);
    int pictureHigh = layout.full ? layout.viewHeight : std::min(layout.dotsHigh, ScreenHeight);
    for (int j = 0; j < layout.dotsHigh; ++j) {
        for (int i = 0; i < wide; ++i) {
            uint8_t &dot = dots[j * layout.dotsWide + i];
            if (i >= pictureWide || j >= pictureHigh) {
                dot = 0;
                continue;
            }
            int x0 = layout.viewX + i * layout.viewWidth / pictureWide;
            int x1 = layout.viewX + (i + 1) * layout.viewWidth / pictureWide;
            int y0 = layout.viewY + j * layout.viewHeight / pictureHigh;
            int y1 = layout.viewY + (j + 1) * layout.viewHeight / pictureHigh;
            int ink = 0, area = (x1 - x0) * (y1 - y0);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) ink += Ink(screen, x, y);
            if (area == 1) {
                dot = uint8_t(ink);
                continue;
            }
            // The neighbourhood: the box grown by its own size on every side, within the screen.
            int nx0 = std::max(0, 2 * x0 - x1), nx1 = std::min(ScreenWidth, 2 * x1 - x0);
            int ny0 = std::max(0, 2 * y0 - y1), ny1 = std::min(ScreenHeight, 2 * y1 - y0);
            int around = 0, aroundArea = (nx1 - nx0) * (ny1 - ny0);
            for (int y = ny0; y < ny1; y += 1)
                for (int x = nx0; x < nx1; ++x) around += Ink(screen, x, y);
            bool inkIsMinority = 2 * around <= aroundArea;
            int minority = inkIsMinority ? ink : area - ink;
            bool showMinority = 4 * minority >= area;
            dot = uint8_t(showMinority == inkIsMinority);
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
