// The pattern the windows about an element and about the program share: texts measured with
// TextWidth, each centred on the screen, the window placed around the widest one; and the end:
// key labels, one key, close.
#pragma once

#include "platform/pal.h"

constexpr int CentredLeft(int width) { return (ScreenWidth - width) / 2; }

// Measures count texts in their fonts, in order, writing each width and centred left edge, and
// returns the index of the widest text: the first of equally wide ones (all empty: index 0).
int MeasureTexts(int count, const char *const *texts, const int *fonts, int *widths, int *lefts);

// The key labels of the windows and tools: "Press any Key" over F2-F4 and F7-F9, and none.
extern const char *const PressAnyKeyLabels[10];
extern const char *const BlankKeyLabels[10];

// Shows the labels (none when null), waits for one key, which is consumed, and closes.
void WaitAndClose(WindowHandle window, const char *const *labels);
