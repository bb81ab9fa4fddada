// The screen's text as it is drawn and erased. Fixed tables only: keeping the text allocates
// nothing, and a table that is full drops what comes after (the program never shows that much).
#include "platform/screen_text.h"

#include <algorithm>
#include <cstring>

#include "platform/fonts.h"
#include "platform/pal.h"
#include "platform/screen_text_store.h"

bool ScreenTextOn = false;

namespace TextStore {
Text Texts[MaxTexts];
int TextCount = 0;
Image Images[MaxImages];
Layer Layers[MaxLayers];
int LayerCount = 0;
char Labels[10][LabelSize];
char LabelsAtWait[10][LabelSize];

int LayerOf(const PalWindow *window) {
    for (int i = 0; i < LayerCount; ++i)
        if (Layers[i].window == window) return i;
    return -1;  // the screen itself
}

bool Meets(const Box &a, const Box &b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

bool Visible(const Box &box, const PalWindow *owner) {
    for (int i = LayerOf(owner) + 1; i < LayerCount; ++i)
        if (Meets(box, Layers[i].area)) return false;
    return true;
}
}  // namespace TextStore

using namespace TextStore;

namespace {
int LastAdded = -1;     // the entry TextMarkLast marks
bool SkipNext = false;  // the next text drawn is a key label
unsigned Sequence = 0;  // the order of drawing, for texts at one place

// The window a text at (x, y) stands in: the topmost one over that point.
const PalWindow *OwnerAt(int x, int y) {
    for (int i = LayerCount - 1; i >= 0; --i) {
        const Box &a = Layers[i].area;
        if (x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2) return Layers[i].window;
    }
    return nullptr;
}

void Remove(int index) { Texts[index] = Texts[--TextCount]; }

// Takes away the visible texts that the box paints over. A cell's last row is mostly blank and
// may reach into the next row of a list, so a text is gone only where its middle row is painted.
void Erase(const Box &box) {
    for (int i = TextCount - 1; i >= 0; --i) {
        const Box &t = Texts[i].box;
        int middle = (t.y1 + t.y2) / 2;
        if (t.x1 <= box.x2 && box.x1 <= t.x2 && box.y1 <= middle && middle <= box.y2 &&
            Visible(t, Texts[i].owner))
            Remove(i);
    }
}

void CopyTrimmed(char *to, int size, const char *from, int count) {
    while (count > 0 && from[count - 1] == ' ') --count;
    count = std::min(count, size - 1);
    std::memcpy(to, from, std::size_t(count));
    to[count] = '\0';
}
}  // namespace

void TextStart() {
    ScreenTextOn = true;
    TextClear();
}

void TextClear() {
    TextCount = 0;
    LayerCount = 0;
    for (Image &image : Images) image.used = false;
    std::memset(Labels, 0, sizeof Labels);
    std::memset(LabelsAtWait, 0, sizeof LabelsAtWait);
    LastAdded = -1;
    SkipNext = false;
}

void TextDrawn(int x, int y, int rule, int font, const char *text, int count) {
    LastAdded = -1;
    if (SkipNext) {
        SkipNext = false;
        return;
    }
    int shown = count;
    while (shown > 0 && text[shown - 1] == ' ') --shown;
    Box cells{x, y, x + count * FontCellWidth(font) - 1, y + FontCellHeight(font) - 1};
    if (rule == RuleXor) {
        // Drawn again over itself: the pixels are back as they were.
        for (int i = 0; i < TextCount; ++i) {
            const Text &t = Texts[i];
            if (t.box.x1 == x && t.box.y1 == y && t.font == font && !(t.marks & TextTitle) &&
                int(std::strlen(t.text)) == shown &&
                std::memcmp(t.text, text, std::size_t(shown)) == 0 && Visible(t.box, t.owner)) {
                Remove(i);
                return;
            }
        }
    } else {
        Erase(cells);
    }
    if (shown == 0 || TextCount == MaxTexts) return;
    Text &added = Texts[TextCount];
    added.box = {x, y, x + shown * FontCellWidth(font) - 1, cells.y2};
    added.font = font;
    added.marks = 0;
    added.fresh = true;
    added.sequence = ++Sequence;
    added.owner = OwnerAt(x, y);
    CopyTrimmed(added.text, TextSize, text, shown);
    LastAdded = TextCount++;
}

void TextMarkLast(int mark) {
    if (ScreenTextOn && LastAdded >= 0)
        Texts[LastAdded].marks = uint8_t(Texts[LastAdded].marks | mark);
}

void TextBoxFilled(int x1, int y1, int x2, int y2) {
    LastAdded = -1;
    Erase(Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void TextKeyLabel(int key, const char *label) {
    if (!ScreenTextOn || key < 0 || key > 9) return;
    int length = label ? int(std::strlen(label)) : 0;
    CopyTrimmed(Labels[key], LabelSize, label ? label : "", length);
    SkipNext = length > 0;
}

void TextWindowOpened(const PalWindow *window, int x1, int y1, int x2, int y2) {
    if (!ScreenTextOn || LayerCount == MaxLayers) return;
    Layers[LayerCount++] = {window, {x1, y1, x2, y2}, true};
}

void TextWindowClosed(const PalWindow *window) {
    if (!ScreenTextOn) return;
    for (int i = TextCount - 1; i >= 0; --i)
        if (Texts[i].owner == window) Remove(i);
    for (Image &image : Images)
        if (image.used && image.owner == window) image.used = false;
    int layer = LayerOf(window);
    if (layer < 0) return;
    std::copy(Layers + layer + 1, Layers + LayerCount, Layers + layer);
    --LayerCount;
    LastAdded = -1;
}

void TextImage(int x1, int y1, int x2, int y2, const char *const *parts) {
    if (!ScreenTextOn) return;
    char words[ImageSize];
    int length = 0;
    for (int i = 0; parts && parts[i]; ++i) {
        char part[TextSize];
        CopyTrimmed(part, TextSize, parts[i], int(std::strlen(parts[i])));
        int size = int(std::strlen(part));
        if (size == 0 || length + size + 3 > ImageSize) continue;
        if (length > 0) words[length++] = ',', words[length++] = ' ';
        std::memcpy(words + length, part, std::size_t(size));
        length += size;
    }
    words[length] = '\0';
    Box box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    for (Image &image : Images) {
        if (image.used && std::memcmp(&image.box, &box, sizeof box) == 0 &&
            std::strcmp(image.words, words) == 0) {
            image.used = false;
            return;
        }
    }
    for (Image &image : Images) {
        if (!image.used) {
            image.used = true;
            image.fresh = true;
            image.box = box;
            image.owner = OwnerAt(box.x1, box.y1);
            std::memcpy(image.words, words, std::size_t(length) + 1);
            return;
        }
    }
}

void TextWaited() {
    if (!ScreenTextOn) return;
    for (int i = 0; i < TextCount; ++i) Texts[i].fresh = false;
    for (Image &image : Images) image.fresh = false;
    for (int i = 0; i < LayerCount; ++i) Layers[i].fresh = false;
    std::memcpy(LabelsAtWait, Labels, sizeof Labels);
}
