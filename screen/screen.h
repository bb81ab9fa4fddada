// The fixed main screen, the cursor and the selected-element panel.
#pragma once

#include <array>
#include <cstdint>

#include "elements/element_tables.h"

extern const uint8_t TablePicture[];  // PutImage format: 1, 1, 541, 181, then 181 rows of 68 bytes
extern const std::array<int16_t, ElementCount> CellX;  // top-left corner of each cursor box
extern const std::array<int16_t, ElementCount> CellY;

// The panel right of the table's top rows: the element's name, then the two display lines. The
// views and the search open their pick lists over it.
constexpr int PanelX = 120;
constexpr int PanelNameY = 28;   // LargeFont
constexpr int PanelLine1Y = 43;  // SmallFont
constexpr int PanelLine2Y = 53;
constexpr int PanelPickY = 45;

extern const char *const MainKeyLabels[10];

extern char PanelLine1[];
extern char PanelLine2[];

void DrawMainScreen();         // frame, table picture and captions, once at start-up
void ToggleSelectedElement();  // shows or hides the cursor and the panel by inversion
int CellElementAt(int x, int y);  // the element whose cell holds the screen pixel, else -1
int MoveCursorToPress();  // the cursor to the pressed cell; 1 when it stood there already
