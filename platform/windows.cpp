// Windows: each one is drawn over the screen and, with the save-under style, puts back exactly
// what it and its shadow covered when it closes. Windows close in the reverse order of opening.
#include "platform/windows.h"

#include <cstring>
#include <utility>

#include "platform/fonts.h"
#include "platform/memory.h"
#include "platform/screen_text.h"

namespace {
PalWindow *Top = nullptr;
int OpenCount = 0;
int Serial = 0;  // windows opened so far

// The key-label bar as last drawn: which boxes have a label, and how many windows had been
// opened by then (a window opened later lies over the bar).
bool Labelled[10];
bool BarShown = false;
int BarSerial = 0;

void DrawFrame(int x1, int y1, int x2, int y2, int thickness) {
    for (int t = 0; t < thickness; ++t) {
        RasterSpan(y1 + t, x1, x2, RasterInk);
        RasterSpan(y2 - t, x1, x2, RasterInk);
        RasterBox(x1 + t, y1, x1 + t, y2, RasterInk);
        RasterBox(x2 - t, y1, x2 - t, y2, RasterInk);
    }
}

void DrawShadow(int x1, int y1, int x2, int y2) {
    RasterChecker(x2 + 1, y1 + WinShadowHeight, x2 + WinShadowWidth, y2 + WinShadowHeight);
    RasterChecker(x1 + WinShadowWidth, y2 + 1, x2, y2 + WinShadowHeight);
}

// The black bar across the top, one pixel taller than the title font, the title white in it;
// gives the bar's last row.
int DrawTitle(int style, int x1, int y1, int x2, const char *title) {
    int font = (style & WinSmallTitle) ? SmallFont : MediumFont;
    RasterBox(x1, y1, x2, y1 + FontCellHeight(font), RasterInk);
    int width = FontCellWidth(font) * int(std::strlen(title));
    FontDrawText(x1 + (x2 - x1 + 1 - width) / 2, y1 + 1, RuleXor, font, title);
    TextMarkLast(TextTitle);
    return y1 + FontCellHeight(font);
}

// The window or its shadow stands on the pixel (the shadow's strips as DrawShadow draws them).
bool Covers(const PalWindow *window, int x, int y) {
    if (WinHolds(window, x, y)) return true;
    if (!(window->style & WinShadow)) return false;
    bool right = x > window->x2 && x <= window->x2 + WinShadowWidth &&
                 y >= window->y1 + WinShadowHeight && y <= window->y2 + WinShadowHeight;
    bool below = y > window->y2 && y <= window->y2 + WinShadowHeight &&
                 x >= window->x1 + WinShadowWidth && x <= window->x2;
    return right || below;
}

// The bar's labels and pixels as last drawn. Drawing paints every box in ink and inverts the
// label inside it, so the same labels drawn again over the same bar change nothing: the command
// loop shows its labels before every key, and this keeps that from costing a redraw. A label
// wider than its box inverts pixels outside it, which a second drawing would turn back: such a
// bar is not kept.
constexpr std::size_t KeptLabelLength = WinLabelBoxWidth / 8;
static_assert(WinLabelBarY + 10 <= ScreenHeight, "the bar is ten rows high");
char KeptLabels[10][KeptLabelLength + 1];
uint8_t KeptBar[10][ScreenRowBytes];
bool BarKept = false;

const char *LabelText(const char *const *labels, int i) {
    return labels && labels[i] ? labels[i] : "";
}

bool LabelBarUnchanged(const char *const *labels) {
    if (!BarKept || std::memcmp(KeptBar, RasterScreen[WinLabelBarY], sizeof KeptBar) != 0)
        return false;
    for (int i = 0; i < 10; ++i)
        if (std::strcmp(KeptLabels[i], LabelText(labels, i)) != 0) return false;
    return true;
}

void RememberLabelBar(const char *const *labels) {
    BarKept = false;
    for (int i = 0; i < 10; ++i) {
        const char *label = LabelText(labels, i);
        std::size_t length = std::strlen(label);
        if (length > KeptLabelLength) return;
        std::memcpy(KeptLabels[i], label, length + 1);
    }
    std::memcpy(KeptBar, RasterScreen[WinLabelBarY], sizeof KeptBar);
    BarKept = true;
}
}  // namespace

WindowHandle WinOpen(int style, int x1, int y1, int x2, int y2, const char *title) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    auto *window = static_cast<PalWindow *>(PalAlloc(sizeof(PalWindow)));
    *window =
        PalWindow{style, x1, y1, x2, y2, RasterSaved{1, 0, 0, 0, nullptr}, Top, 0, ++Serial, -1};
    bool shadow = style & WinShadow;
    int coveredX2 = x2 + (shadow ? WinShadowWidth : 0),
        coveredY2 = y2 + (shadow ? WinShadowHeight : 0);
    if (style & WinSaveUnder) window->saved = RasterSave(x1, y1, coveredX2, coveredY2);
    TextWindowOpened(window, x1, y1, coveredX2, coveredY2);
    Top = window;
    ++OpenCount;
    RasterBox(x1, y1, x2, y2, RasterPaper);
    DrawFrame(x1, y1, x2, y2, style & WinFrameMask);
    if (style & WinShadow) DrawShadow(x1, y1, x2, y2);
    if (title != nullptr && title[0] != '\0')
        window->titleBottom = DrawTitle(style, x1, y1, x2, title);
    return window;
}

void WinClose(WindowHandle window) {
    if (window == nullptr) return;
    // Unlink it wherever it stands; closing out of order still restores its own area.
    for (PalWindow **link = &Top; *link; link = &(*link)->below) {
        if (*link == window) {
            *link = window->below;
            --OpenCount;
            TextWindowClosed(window);
            RasterRestore(window->saved);
            PalFree(window);
            return;
        }
    }
}

int WinOpenCount() { return OpenCount; }

bool WinTopTitleAt(int x, int y) { return WinHolds(Top, x, y) && y <= Top->titleBottom; }

int WinLabelBoxLeft(int key) { return 31 + 60 * key + 4 * (key / 4); }

void WinShowKeyLabels(const char *const *labels) {
    BarShown = true;
    BarSerial = Serial;
    if (LabelBarUnchanged(labels)) return;
    for (int i = 0; i < 10; ++i) {
        int x = WinLabelBoxLeft(i);
        RasterBox(x, WinLabelBarY, x + WinLabelBoxWidth - 1, WinLabelBarY + 9, RasterInk);
        const char *label = labels ? labels[i] : nullptr;
        Labelled[i] = label != nullptr && label[0] != '\0';
        if (ScreenTextOn) TextKeyLabel(i, label);
        if (Labelled[i]) {
            int length = int(std::strlen(label));
            FontDrawText(x + (57 - 8 * length) / 2, WinLabelBarY + 1, RuleXor, SmallFont, label);
        }
    }
    RememberLabelBar(labels);
}

uint16_t WinLabelKeyAt(int x, int y) {
    if (!BarShown || y < WinLabelBarY || y > WinLabelBarY + 9) return 0;
    int key = 0;
    while (key < 10 && x >= WinLabelBoxLeft(key) + WinLabelBoxWidth) ++key;
    if (key == 10 || x < WinLabelBoxLeft(key) || !Labelled[key]) return 0;
    for (const PalWindow *window = Top; window && window->serial > BarSerial;
         window = window->below)
        if (Covers(window, x, y)) return 0;
    return uint16_t(KeyF1 + 0x100 * key);
}
