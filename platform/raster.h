// The one 640 x 200 one-bit screen and the routines that change it, on whole bytes with edge
// masks where they can. Every routine clips to the screen.
#pragma once

#include <cstdint>

#include "platform/pal.h"

extern uint8_t RasterScreen[ScreenHeight][ScreenRowBytes];  // MSB leftmost, 1 = ink

enum RasterMode { RasterPaper, RasterInk, RasterInvert };
enum RasterBitsMode { RasterBitsReplace, RasterBitsXor };

void RasterClear();
void RasterSpan(int y, int x1, int x2, RasterMode mode);  // x1..x2 inclusive
void RasterBox(int x1, int y1, int x2, int y2, RasterMode mode);
void RasterPixel(int x, int y, RasterMode mode);
void RasterLine(int x1, int y1, int x2, int y2, RasterMode mode);
// Up to 32 pixels of one row, given left-aligned in bits (bit 31 is the pixel at x).
void RasterBits(int x, int y, int width, uint32_t bits, RasterBitsMode mode);
void RasterImage(int x, int y, const uint8_t *image, RasterBitsMode mode);  // the PutImage format
void RasterChecker(int x1, int y1, int x2, int y2);  // ink where x + y is even, paper elsewhere
bool RasterInkAt(int x, int y);

// A saved rectangle of the screen, for save-under.
struct RasterSaved {
    int x1, y1, x2, y2;  // clipped; empty when x1 > x2
    uint8_t *bytes;      // rows of the byte columns x1 / 8 .. x2 / 8
};
RasterSaved RasterSave(int x1, int y1, int x2, int y2);  // bytes from the memory budget
void RasterRestore(RasterSaved &saved);                  // puts back and frees
