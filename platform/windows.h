// The one window stack: frame, title bar, drop shadow and save-under; and the key-label bar.
#pragma once

#include "platform/pal.h"
#include "platform/raster.h"

struct PalWindow {
    int style;
    int x1, y1, x2, y2;
    RasterSaved saved;  // what the window and its shadow cover, when the style asks for it
    PalWindow *below;   // the window opened before this one
    int traceId;        // the number the trace gives the program's own windows, else 0
};

WindowHandle WinOpen(int style, int x1, int y1, int x2, int y2, const char *title);
void WinClose(WindowHandle window);
int WinOpenCount();

// Key-label bar geometry.
constexpr int LabelBarY = 190;
constexpr int LabelBoxWidth = 58;
int LabelBoxLeft(int key);  // key 0 (F1) .. 9 (F10)
void WinShowKeyLabels(const char *const *labels);
