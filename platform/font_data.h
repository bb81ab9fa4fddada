// The glyphs of the three fixed-pitch fonts, indexed by code page 437 byte; generated data in
// font_data.cpp (see gen/font_gen.cpp), licences in font_data_licences.md.
#pragma once
#include <cstdint>
extern const uint8_t SmallGlyphs[256][8];     // 8 x 8 cells, one byte a row, MSB leftmost
extern const uint16_t MediumGlyphs[256][11];  // 10 x 11 cells, bit 15 leftmost, 10 bits used
extern const uint16_t LargeGlyphs[256][12];   // 16 x 12 cells, bit 15 leftmost
