// The menu engine behind RunMenu, and the row drawing it shares with the pick list.
#pragma once

#include <cstdint>

#include "platform/pal.h"

constexpr int MenuRowHeight = 17;

uint16_t MenuRun(Menu *menu, int x, int y);

// One row of a menu or list: a paper row, or a black band with white text when highlighted;
// '&' marks the hot letter, which is underlined and not drawn.
void MenuDrawRow(int x1, int y1, int x2, const char *text, int length, int textX, int textY,
                 bool highlighted);
// The row (0 for the first shown) under the last press in a window (x1, y1)-(x2, y2) of rows
// MenuRowHeight high inside a one-pixel frame, shown rows of them; MenuPressOutside beyond the
// window, MenuPressOnFrame on its frame.
constexpr int MenuPressOutside = -1, MenuPressOnFrame = -2;
int MenuPressedRow(int x1, int y1, int x2, int y2, int shown);
int MenuVisibleLength(const char *text, int length);  // characters drawn, '&' not counted
char MenuHotLetter(const char *text, int length);     // upper case, or 0
// A reduced key that can be a hot letter: a character, not Enter, Escape, Tab or Backspace.
inline bool MenuIsLetterKey(uint16_t code) { return code >= ' ' && code < 0x100; }
