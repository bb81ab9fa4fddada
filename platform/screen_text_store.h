// The tables behind the screen's text, shared by its keeping (screen_text.cpp) and its reading
// (screen_text_read.cpp) only.
#pragma once

#include "platform/screen_text.h"

namespace TextStore {
constexpr int MaxTexts = 256;
constexpr int TextSize = 81;  // 80 SmallFont cells span the screen
constexpr int MaxImages = 4;
constexpr int ImageSize = 2048;
constexpr int MaxLayers = 16;
constexpr int LabelSize = 16;

struct Box {
    int x1, y1, x2, y2;  // corners included
};

struct Text {
    Box box;  // the cells of the text, without blanks at its end
    int font;
    uint8_t marks;  // TextTitle, TextHighlighted
    bool fresh;     // drawn since the last wait
    unsigned sequence;
    const PalWindow *owner;  // the window it stands in; null: the screen
    char text[TextSize];     // code page 437
};

struct Image {
    bool used, fresh;
    Box box;
    const PalWindow *owner;
    char words[ImageSize];
};

struct Layer {
    const PalWindow *window;
    Box area;    // the window and its shadow
    bool fresh;  // opened since the last wait
};

extern Text Texts[MaxTexts];
extern int TextCount;
extern Image Images[MaxImages];
extern Layer Layers[MaxLayers];  // bottom to top
extern int LayerCount;
extern char Labels[10][LabelSize];
extern char LabelsAtWait[10][LabelSize];

int LayerOf(const PalWindow *window);  // -1 for the screen
bool Meets(const Box &a, const Box &b);
bool Visible(const Box &box, const PalWindow *owner);  // no window above its own covers it
}  // namespace TextStore
