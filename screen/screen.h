// The fixed main screen, the cursor and the selected-element panel.
#pragma once

#include <array>
#include <cstdint>

extern const uint8_t TablePicture[];  // PutImage format: 1, 1, 541, 181, then 181 rows of 68 bytes
extern const std::array<int16_t, 112> CellX;  // top-left corner of each element's cursor box
extern const std::array<int16_t, 112> CellY;

extern const char *const MainKeyLabels[10];
extern const char *const PressAnyKeyLabels[10];
extern const char *const BlankKeyLabels[10];

extern char PanelLine1[];
extern char PanelLine2[];

void DrawMainScreen();         // frame, table picture and captions, once at start-up
void ToggleSelectedElement();  // shows or hides the cursor and the panel by inversion
