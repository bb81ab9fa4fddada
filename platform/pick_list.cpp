// The pick list: rows of a '|'-separated text in a framed pop-up, '&' marking hot letters.
// Moves past either end continue from the other end; the window is closed before returning.
#include "platform/pick_list.h"

#include <algorithm>
#include <cctype>

#include "platform/keys.h"
#include "platform/memory.h"
#include "platform/menu.h"
#include "platform/windows.h"

namespace {
constexpr int PickStyle = WinPopup;
constexpr int TextDx = 10, TextDy = 3, ExtraWidth = 20;

struct PickRow {
    int start, length;
};

struct Pick {
    const char *text;
    PickRow *rows;
    int count, shown, top, current;
    int x1, y1, x2, y2;
};

int CountRows(const char *text) {
    int count = 1;
    for (const char *p = text; *p; ++p)
        if (*p == '|') ++count;
    return count;
}

void SplitRows(Pick &pick) {
    int row = 0, start = 0, i = 0;
    for (;; ++i) {
        if (pick.text[i] == '|' || pick.text[i] == '\0') {
            pick.rows[row++] = {start, i - start};
            start = i + 1;
            if (pick.text[i] == '\0') break;
        }
    }
}

void Place(Pick &pick, int x, int y) {
    int longest = 0;
    for (int r = 0; r < pick.count; ++r)
        longest = std::max(longest, MenuVisibleLength(pick.text + pick.rows[r].start,
                                                      pick.rows[r].length));
    int width = longest * 10 + ExtraWidth + 2;
    int height = pick.shown * MenuRowHeight + 2;
    // Moved left or up so that the window and its shadow stay on the screen.
    x = std::max(0, std::min(x, ScreenWidth - WinShadowWidth - width));
    y = std::max(0, std::min(y, ScreenHeight - WinShadowHeight - height));
    pick.x1 = x, pick.y1 = y, pick.x2 = x + width - 1, pick.y2 = y + height - 1;
}

void Draw(const Pick &pick) {
    for (int r = 0; r < pick.shown; ++r) {
        int index = pick.top + r;
        int top = pick.y1 + 1 + r * MenuRowHeight;
        const PickRow &row = pick.rows[index];
        MenuDrawRow(pick.x1 + 1, top, pick.x2 - 1, pick.text + row.start, row.length,
                    pick.x1 + 1 + TextDx, top + TextDy, index == pick.current);
    }
}

void Move(Pick &pick, int to) {
    if (to >= pick.count) to = 0;
    else if (to < 0) to = pick.count - 1;
    pick.current = to;
    if (pick.current < pick.top) pick.top = pick.current;
    if (pick.current >= pick.top + pick.shown) pick.top = pick.current - pick.shown + 1;
}

int FindHot(const Pick &pick, uint16_t code) {
    if (!MenuIsLetterKey(code)) return -1;
    char wanted = char(std::toupper(code & 0xFF));
    for (int r = 0; r < pick.count; ++r)
        if (MenuHotLetter(pick.text + pick.rows[r].start, pick.rows[r].length) == wanted) return r;
    return -1;
}

// What a press means: a shown row is chosen as Enter there would choose it, a press outside the
// window leaves the list as Escape does (MenuPressOutside, the list's -1); MenuPressOnFrame for
// the frame, which does nothing.
static_assert(MenuPressOutside == -1);
int PressedRow(const Pick &pick) {
    int row = MenuPressedRow(pick.x1, pick.y1, pick.x2, pick.y2, pick.shown);
    return row < 0 ? row : pick.top + row;
}

int RunKeys(Pick &pick) {
    int page = std::max(1, pick.shown - 1);
    for (;;) {
        Draw(pick);
        uint16_t code = KeyWaitInList();
        if (code == KeyPointerPress) {
            int row = PressedRow(pick);
            if (row != MenuPressOnFrame) return row;
            continue;
        }
        int hot = FindHot(pick, code);
        if (hot >= 0) return hot;
        switch (code) {
        case KeyUp: Move(pick, pick.current - 1); break;
        case KeyDown: Move(pick, pick.current + 1); break;
        case KeyPgUp: Move(pick, pick.current - page); break;
        case KeyPgDn: Move(pick, pick.current + page); break;
        case KeyHome: Move(pick, 0); break;
        case KeyEnd: Move(pick, pick.count - 1); break;
        case CharEnter: return pick.current;
        case CharEscape: return -1;
        default: break;
        }
    }
}
}  // namespace

int PickRun(const char *text, int x, int y, int first, int rows) {
    if (text == nullptr) text = "";
    Pick pick{};
    pick.text = text;
    pick.count = CountRows(text);
    pick.rows = static_cast<PickRow *>(PalAlloc(sizeof(PickRow) * std::size_t(pick.count)));
    SplitRows(pick);
    pick.shown = (rows <= 0 || rows > pick.count) ? pick.count : rows;
    // Never taller than the screen allows.
    pick.shown = std::min(pick.shown, (ScreenHeight - WinShadowHeight - 2) / MenuRowHeight);
    Move(pick, std::clamp(first, 0, pick.count - 1));
    Place(pick, x, y);
    WindowHandle window = WinOpen(PickStyle, pick.x1, pick.y1, pick.x2, pick.y2, nullptr);
    int result = RunKeys(pick);
    WinClose(window);
    PalFree(pick.rows);
    return result;
}
