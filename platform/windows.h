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
    int serial;         // order of opening, for what lies above the key-label bar
    int titleBottom;    // the last row of its title bar, or -1 for a window without a title
};

inline bool WinHolds(const PalWindow *window, int x, int y) {
    return window != nullptr && x >= window->x1 && x <= window->x2 && y >= window->y1 &&
           y <= window->y2;
}

WindowHandle WinOpen(int style, int x1, int y1, int x2, int y2, const char *title);
void WinClose(WindowHandle window);
int WinOpenCount();

// Key-label bar geometry.
constexpr int WinLabelBarY = 190;
constexpr int WinLabelBoxWidth = 58;
int WinLabelBoxLeft(int key);  // key 0 (F1) .. 9 (F10)
void WinShowKeyLabels(const char *const *labels);
// The key of the labelled box at a screen pixel, as the bar was last drawn and where no window
// opened since covers it; 0 elsewhere (a box without a label, or no bar).
uint16_t WinLabelKeyAt(int x, int y);
// True for a pixel of the topmost window's title bar: a press there leaves the window as Escape
// does, so a dialog that only Escape ends can be left with the pointer alone.
bool WinTopTitleAt(int x, int y);
