// Reading the screen's text: windows from the top down, then the screen, then the key labels,
// each in lines from top to bottom and left to right, in UTF-8.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/screen_text_store.h"

using namespace TextStore;

namespace {
// Pieces of one row closer than this many pixels read as one text (a formula's symbol and its
// count stand two pixels apart).
constexpr int TouchingGap = 8;

// The characters of the fonts beyond printable ASCII, as code page 437 numbers them.
struct Extra {
    unsigned char code;
    const char *utf8;
};
constexpr Extra Extras[] = {{0xF1, "\xC2\xB1"}, {0xF8, "\xC2\xB0"}};  // plus-minus, degree
constexpr char NoGlyph[] = "\xEF\xBF\xBD";  // a byte the fonts show as a blank cell

struct Writer {
    char *out;
    int size, length;

    void Put(const char *text, int count) {
        count = std::min(count, size - 1 - length);
        if (count <= 0) return;
        std::memcpy(out + length, text, std::size_t(count));
        length += count;
    }
    void Put(const char *text) { Put(text, int(std::strlen(text))); }
    void PutText(const char *text) {
        for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
            if (*p >= 0x20 && *p <= 0x7E) {
                Put(reinterpret_cast<const char *>(p), 1);
                continue;
            }
            const char *utf8 = NoGlyph;
            for (const Extra &extra : Extras)
                if (extra.code == *p) utf8 = extra.utf8;
            Put(utf8);
        }
    }
    // The change column (when asked for), then the line's own text.
    void Begin(bool changes, bool fresh) {
        if (changes) Put(fresh ? "*" : " ");
    }
};

bool ReadsBefore(int a, int b) {
    const Text &s = Texts[a], &t = Texts[b];
    if (s.box.y1 != t.box.y1) return s.box.y1 < t.box.y1;
    if (s.box.x1 != t.box.x1) return s.box.x1 < t.box.x1;
    return s.sequence < t.sequence;
}

bool LeftOf(int a, int b) {
    if (Texts[a].box.x1 != Texts[b].box.x1) return Texts[a].box.x1 < Texts[b].box.x1;
    return Texts[a].sequence < Texts[b].sequence;
}

// One line from the pieces [from, to) of a row, left to right.
void PutLine(Writer &w, bool changes, const int *pieces, int from, int to) {
    bool fresh = false, highlighted = false;
    for (int i = from; i < to; ++i) {
        fresh = fresh || Texts[pieces[i]].fresh;
        highlighted = highlighted || (Texts[pieces[i]].marks & TextHighlighted);
    }
    w.Begin(changes, fresh);
    w.Put(highlighted ? "> " : "  ");
    for (int i = from; i < to; ++i) w.PutText(Texts[pieces[i]].text);
    w.Put("\n");
}

// The image words, then the texts of one window (null: the screen) that nothing above covers.
void PutLines(Writer &w, bool changes, const PalWindow *owner) {
    for (const Image &image : Images) {
        if (!image.used || image.owner != owner || !Visible(image.box, owner)) continue;
        w.Begin(changes, image.fresh);
        w.Put("  ");
        w.PutText(image.words);
        w.Put("\n");
    }
    int pieces[MaxTexts], count = 0;
    for (int i = 0; i < TextCount; ++i)
        if (Texts[i].owner == owner && !(Texts[i].marks & TextTitle) &&
            Visible(Texts[i].box, owner))
            pieces[count++] = i;
    std::sort(pieces, pieces + count, ReadsBefore);
    for (int row = 0; row < count;) {
        // A row: the pieces whose tops stand above the first one's middle (a subscript's do).
        const Box &first = Texts[pieces[row]].box;
        int end = row + 1;
        while (end < count && Texts[pieces[end]].box.y1 <= (first.y1 + first.y2) / 2) ++end;
        std::sort(pieces + row, pieces + end, LeftOf);
        int start = row;
        for (int i = row + 1; i <= end; ++i) {
            int gap = i < end ? Texts[pieces[i]].box.x1 - Texts[pieces[i - 1]].box.x2 - 1 : -1;
            if (gap >= 0 && gap < TouchingGap) continue;
            PutLine(w, changes, pieces, start, i);
            start = i;
        }
        row = end;
    }
}

const Text *TitleOf(const PalWindow *window) {
    for (int i = 0; i < TextCount; ++i)
        if (Texts[i].owner == window && (Texts[i].marks & TextTitle)) return &Texts[i];
    return nullptr;
}
}  // namespace

int TextRead(char *out, int size, bool changes) {
    if (out == nullptr || size <= 0) return 0;
    Writer w{out, size, 0};
    for (int layer = LayerCount - 1; layer >= 0; --layer) {
        const PalWindow *window = Layers[layer].window;
        w.Begin(changes, Layers[layer].fresh);
        w.Put("window");
        if (const Text *title = TitleOf(window)) {
            w.Put(" ");
            w.PutText(title->text);
        }
        w.Put("\n");
        PutLines(w, changes, window);
    }
    w.Begin(changes, false);
    w.Put("screen\n");
    PutLines(w, changes, nullptr);
    w.Begin(changes, false);
    w.Put("keys\n");
    for (int key = 0; key < 10; ++key) {
        if (Labels[key][0] == '\0') continue;
        w.Begin(changes, std::strcmp(Labels[key], LabelsAtWait[key]) != 0);
        char name[8];
        std::snprintf(name, sizeof name, "  F%d ", key + 1);
        w.Put(name);
        w.PutText(Labels[key]);
        w.Put("\n");
    }
    out[w.length] = '\0';
    return w.length;
}
