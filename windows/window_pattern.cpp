// The shared steps of the information windows, and the key labels of the windows and tools.
#include "windows/window_pattern.h"

const char *const PressAnyKeyLabels[10] = {nullptr, "Press", "any", "Key", nullptr,
                                           nullptr, "Press", "any", "Key", nullptr};
const char *const BlankKeyLabels[10] = {};

int MeasureTexts(int count, const char *const *texts, const int *fonts, int *widths, int *lefts) {
    int widest = 0, maximum = 0;
    for (int i = 0; i < count; ++i) {
        widths[i] = TextWidth(fonts[i], texts[i]);
        lefts[i] = CentredLeft(widths[i]);
        if (widths[i] > maximum) {  // strictly wider: the first of equals wins
            maximum = widths[i];
            widest = i;
        }
    }
    return widest;
}

void WaitAndClose(WindowHandle window, const char *const *labels) {
    if (labels != nullptr) ShowKeyLabels(labels);
    GetKey();
    CloseWindow(window);
}
