// Where the 640 x 200 screen goes in a terminal of a given size, and the reduction of the screen
// to the dots of the character modes. Shared by the terminal front end and its tests.
#pragma once

#include <cstdint>

#include "platform/backend.h"

enum TermMode { TermKitty, TermSixel, TermBraille, TermBlocks, TermAscii };

inline bool TermPixelMode(int mode) { return mode == TermKitty || mode == TermSixel; }

struct TermLayout {
    int mode;                     // the mode drawn in (a pixel mode that does not fit falls back)
    int cellWidth, cellHeight;    // a cell's pixels (pixel modes) or dots (character modes)
    int originCol, originRow;     // the picture's top-left cell, 0-based
    int rowsFree;                 // the rows that may be drawn in (all but the bottom one)
    int widthCells, heightCells;  // the picture's size in cells
    int scale;                    // pixel modes: screen pixel to terminal pixels
    int dotsWide, dotsHigh;       // character modes: the dot picture
    int viewX, viewY;             // character modes: the screen pixel at the view's top-left
    int viewWidth, viewHeight;    // character modes: the screen pixels the dots show
    bool full;                    // character modes: one dot a pixel, panned, not reduced
};

// Lays the screen out in cols x rows cells; the bottom row stays free so that nothing drawn
// scrolls the terminal. pixelWidth/Height: a cell's size in pixels (0 if unknown). full asks for
// one dot a pixel, with (panX, panY) the wished top-left of the view, kept on the screen.
void TermLayOut(int mode, int cols, int rows, int pixelWidth, int pixelHeight, bool full,
                int panX, int panY, TermLayout &layout);

// The dots of the character modes, 1 = ink, one byte a dot, dotsWide a row. whole: every row of
// dots; else only those over or beside screen rows that changed since the last call (the
// others keep what the same layout gave them then).
void TermReduce(ScreenBits screen, const TermLayout &layout, uint8_t *dots, bool whole);

// The screen pixel under a cell's centre; false when the cell is not on the picture.
bool TermCellToPixel(const TermLayout &layout, int col, int row, int &x, int &y);
