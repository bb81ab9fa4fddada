// The menu engine: a horizontal bar whose titles open pull-downs, or a single vertical menu.
// Highlights are remembered in the Menu records; every window is closed before returning.
#include "platform/menu.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/raster.h"
#include "platform/screen_text.h"
#include "platform/windows.h"

namespace {
// Runs a menu as a loop: draw, wait for a key or press, move the highlight, repeat until something
// ends it. MenuRun gives a horizontal menu to RunBar, which opens a title's submenu through
// RunPull, and gives a vertical one straight to RunPull. From the PullResult it gets back, RunBar
// decides whether to return, stay, or open the neighbouring title. Hot letters and presses on
// items are turned into Enter, so a choice is always read through ItemValue.
constexpr int MenuStyle = WinPopup;
constexpr int BarTextDx = 10, BarExtra = 24;
constexpr int PullTextDx = 20, PullExtra = 44;
constexpr int TextDy = 2;

enum PullResult { PullChosen, PullEscaped, PullLeft, PullRight, PullPressedOutside };

int ItemLength(const MenuItem &item) {
    return item.text ? MenuVisibleLength(item.text, int(std::strlen(item.text))) : 0;
}

// Only these two flags bar an item; one with ItemGreyed alone can still be highlighted and chosen.
bool Selectable(const MenuItem &item) {
    return (item.flags & (ItemSeparator | ItemDisabled)) == 0;
}

int Visible(const Menu *menu) {
    return (menu->visible == 0 || menu->visible > menu->count) ? menu->count : menu->visible;
}

// The next selectable item in a direction; a move past either end continues from the other end.
int Step(const Menu *menu, int from, int delta) {
    int count = menu->count;
    int at = from;
    // At most count moves, so a menu with nothing selectable gives back the starting index. The
    // start is not tested first: from count - 1 with delta 1 the search finds the first selectable
    // item, from 0 with delta -1 the last.
    for (int tries = 0; tries < count; ++tries) {
        at += delta;
        if (at >= count) at = 0;
        else if (at < 0) at = count - 1;
        if (Selectable(menu->items[at])) return at;
        delta = delta > 0 ? 1 : -1;
    }
    return from;
}

// "&File" has 4 visible characters, so it takes 4 * 10 + 24 = 64 pixels: 10 before the text and 14
// after it.
int BarItemWidth(const MenuItem &item) { return ItemLength(item) * 10 + BarExtra; }

int BarItemLeft(const Menu *bar, int x, int index) {
    int left = x + 1;
    for (int i = 0; i < index; ++i) left += BarItemWidth(bar->items[i]);
    return left;
}

void DrawBarItem(const Menu *bar, int x, int y, int index, bool highlighted) {
    const MenuItem &item = bar->items[index];
    int left = BarItemLeft(bar, x, index);
    MenuDrawRow(left, y + 1, left + BarItemWidth(item) - 1, item.text,
                int(std::strlen(item.text)), left + BarTextDx, y + 1 + TextDy, highlighted);
}

struct PullGeometry {
    int x1, y1, x2, y2;
};

// The corners include the one-pixel frame. With x = 0, y = 18, a longest text of 8 and 5 rows, x2
// = 80 + 44 + 1 = 125 and y2 = 18 + 85 + 1 = 104. A stretched menu ends at 640 - 1 - 6 = 633,
// which leaves room for its shadow.
PullGeometry PullPlace(const Menu *menu, int x, int y) {
    int longest = 0;
    for (int i = 0; i < menu->count; ++i) longest = std::max(longest, ItemLength(menu->items[i]));
    int x2 = (menu->flags & MenuStretch) ? ScreenWidth - 1 - WinShadowWidth
                                          : x + longest * 10 + PullExtra + 1;
    return {x, y, x2, y + Visible(menu) * MenuRowHeight + 1};
}

void DrawPullItems(const Menu *menu, const PullGeometry &g) {
    for (int row = 0; row < Visible(menu); ++row) {
        int index = menu->firstVisible + row;
        int top = g.y1 + 1 + row * MenuRowHeight;
        const MenuItem &item = menu->items[index];
        if (item.flags & ItemSeparator) {
            RasterBox(g.x1 + 1, top, g.x2 - 1, top + MenuRowHeight - 1, RasterPaper);
            RasterSpan(top + MenuRowHeight / 2, g.x1 + 1, g.x2 - 1, RasterInk);
            continue;
        }
        MenuDrawRow(g.x1 + 1, top, g.x2 - 1, item.text, int(std::strlen(item.text)),
                    g.x1 + 1 + PullTextDx, top + TextDy, index == menu->current);
    }
}

// Scrolls just far enough to show the current item. With 18 items, 8 shown and firstVisible 0,
// current 17 gives 17 - 8 + 1 = 10, so rows 10 to 17 are shown.
void KeepVisible(Menu *menu) {
    int visible = Visible(menu);
    if (menu->current < menu->firstVisible) menu->firstVisible = menu->current;
    if (menu->current >= menu->firstVisible + visible)
        menu->firstVisible = uint16_t(menu->current - visible + 1);
    // Pulls back a firstVisible too large for count: 15 with 18 items and 8 shown becomes 10.
    // DrawPullItems reads Visible() items from there and would otherwise pass the end of the
    // array.
    if (menu->firstVisible + visible > menu->count)
        menu->firstVisible = uint16_t(menu->count - visible);
}

// The first match wins when two items share a letter. An item without a mark gives 0, which cannot
// equal wanted, as letter keys start at the space.
int FindHot(const Menu *menu, uint16_t code) {
    if (!MenuIsLetterKey(code)) return -1;
    char wanted = char(std::toupper(code & 0xFF));
    for (int i = 0; i < menu->count; ++i) {
        const MenuItem &item = menu->items[i];
        if (item.text && Selectable(item) &&
            MenuHotLetter(item.text, int(std::strlen(item.text))) == wanted)
            return i;
    }
    return -1;
}

// An ItemCall function runs here, before RunPull or RunBar closes its window, so the menu is still
// open while it works.
uint16_t ItemValue(const MenuItem &item) {
    if ((item.flags & ItemActionMask) == ItemCall && item.value.function)
        return item.value.function();
    return uint16_t(item.value.code);
}

// The item shown under the last press, MenuPressOutside the window, or MenuPressOnFrame.
int PressedItem(const Menu *menu, const PullGeometry &g) {
    int row = MenuPressedRow(g.x1, g.y1, g.x2, g.y2, Visible(menu));
    return row < 0 ? row : menu->firstVisible + row;
}

// Runs a vertical menu at (x, y) until an item is chosen, Escape, a move to a neighbour, or a
// press outside it (the bar decides what that press means).
PullResult RunPull(Menu *menu, int x, int y, uint16_t &result) {
    if (menu->count == 0) return PullEscaped;
    if (menu->current >= menu->count || !Selectable(menu->items[menu->current]))
        menu->current = uint16_t(Step(menu, menu->current >= menu->count ? 0 : menu->current, 1));
    KeepVisible(menu);
    PullGeometry g = PullPlace(menu, x, y);
    menu->window = WinOpen(MenuStyle, g.x1, g.y1, g.x2, g.y2, nullptr);
    PullResult outcome = PullEscaped;
    int page = std::max(1, Visible(menu) - 1);
    for (bool running = true; running;) {
        DrawPullItems(menu, g);
        uint16_t code = KeyWaitInList();
        if (code == KeyPointerPress) {  // an item is chosen as Enter on it would choose it
            int item = PressedItem(menu, g);
            if (item == MenuPressOutside) {
                outcome = PullPressedOutside;
                break;
            }
            if (item < 0 || !Selectable(menu->items[item])) continue;
            menu->current = uint16_t(item);
            code = CharEnter;
        }
        int hot = FindHot(menu, code);
        int current = menu->current;
        if (hot >= 0) {
            menu->current = uint16_t(hot);
            code = CharEnter;
        }
        switch (code) {
        case KeyUp: current = Step(menu, current, -1); break;
        case KeyDown: current = Step(menu, current, 1); break;
        case KeyHome: current = Step(menu, menu->count - 1, 1); break;
        case KeyEnd: current = Step(menu, 0, -1); break;
        case KeyPgUp:
            // Step first tries the item after its start, so starting one short makes the target
            // the first candidate: from 10 with page 7 it starts at 4 and tries 3, then 2. From 3
            // the target would be -4, so the move wraps to the last selectable item.
            current = current - page < 0 ? Step(menu, 0, -1) : Step(menu, current - page + 1, -1);
            break;
        case KeyPgDn:
            current = current + page >= menu->count ? Step(menu, menu->count - 1, 1)
                                                    : Step(menu, current + page - 1, 1);
            break;
        case KeyLeft:
        case KeyRight:
            if (menu->flags & MenuNeighbours) {
                outcome = code == KeyLeft ? PullLeft : PullRight;
                running = false;
            }
            break;
        case CharEnter:
            result = ItemValue(menu->items[menu->current]);
            outcome = PullChosen;
            running = false;
            break;
        case CharEscape: running = false; break;
        default: break;
        }
        if (running && hot < 0) {
            menu->current = uint16_t(current);
            KeepVisible(menu);
        }
    }
    WinClose(menu->window);
    menu->window = nullptr;
    return outcome;
}

// A null submenu pointer does not count, since RunPull reads its menu without a check.
bool IsSubmenu(const MenuItem &item) {
    return (item.flags & ItemActionMask) == ItemSubmenu && item.value.submenu != nullptr;
}

// What a press means to the bar: a title is highlighted and acts as Enter, except the title
// whose pull-down the press has just closed; outside the bar's window, Escape; else nothing.
uint16_t BarPress(Menu *bar, int x, int y, int x2, int y2, int closedTitle) {
    int px, py;
    KeyPressPlace(px, py);
    if (px < x || px > x2 || py < y || py > y2) return CharEscape;
    // The title row covers y + 1 to y + 17; a press on the frame lines at y and y + 18 does
    // nothing.
    if (py < y + 1 || py > y + MenuRowHeight) return 0;
    for (int i = 0; i < bar->count; ++i) {
        int left = BarItemLeft(bar, x, i);
        if (px < left || px >= left + BarItemWidth(bar->items[i])) continue;
        if (!Selectable(bar->items[i])) return 0;
        bar->current = uint16_t(i);
        // Answering 0 for the closed title lets a second press on an open title close it; Enter
        // would open it again at once.
        return i == closedTitle ? 0 : CharEnter;
    }
    return 0;
}

// The bar: titles side by side; a pull-down opens below its title.
uint16_t RunBar(Menu *bar, int x, int y) {
    if (bar->count == 0) return MenuEscaped;
    if (bar->current >= bar->count) bar->current = 0;
    int width = 0;
    for (int i = 0; i < bar->count; ++i) width += BarItemWidth(bar->items[i]);
    int x2 = (bar->flags & MenuStretch) ? ScreenWidth - 1 - WinShadowWidth : x + width + 1;
    int y2 = y + MenuRowHeight + 1;
    bar->window = WinOpen(MenuStyle, x, y, x2, y2, nullptr);
    uint16_t result = MenuEscaped;
    bool open = false;  // a pull-down is to be opened for the current title
    int closedTitle = -1;  // the title whose pull-down a press outside it has just closed
    for (bool running = true; running;) {
        for (int i = 0; i < bar->count; ++i) DrawBarItem(bar, x, y, i, i == bar->current);
        const MenuItem &title = bar->items[bar->current];
        if (open && IsSubmenu(title)) {
            // Cleared before the pull-down runs, so that Escape or a press outside it leads on to
            // the key handling below and does not open it again.
            open = false;
            uint16_t chosen = 0;
            // The pull-down starts one pixel left of the title and on the bar's bottom frame line,
            // so the two frames overlap and its rows begin at the title's left edge.
            PullResult pull = RunPull(title.value.submenu, BarItemLeft(bar, x, bar->current) - 1,
                                      y2, chosen);
            if (pull == PullChosen) {
                result = chosen;
                break;
            }
            if (pull == PullPressedOutside) closedTitle = bar->current;
            if (pull == PullEscaped || pull == PullPressedOutside) continue;
            bar->current = uint16_t(Step(bar, bar->current, pull == PullLeft ? -1 : 1));
            open = true;
            continue;
        }
        open = false;
        // The press that closed a pull-down is the bar's next key.
        uint16_t code = closedTitle >= 0 ? KeyPointerPress : KeyWaitInList();
        // The place read by BarPress is still that of the press that closed the pull-down, because
        // no key was read in between. Its answers are Enter, Escape or 0, none of them a letter
        // key, so FindHot leaves them alone.
        if (code == KeyPointerPress) code = BarPress(bar, x, y, x2, y2, closedTitle);
        closedTitle = -1;
        int hot = FindHot(bar, code);
        if (hot >= 0) {
            bar->current = uint16_t(hot);
            code = CharEnter;
        }
        switch (code) {
        case KeyLeft:
        case KeyUp: bar->current = uint16_t(Step(bar, bar->current, -1)); break;
        case KeyRight: bar->current = uint16_t(Step(bar, bar->current, 1)); break;
        case KeyHome: bar->current = uint16_t(Step(bar, bar->count - 1, 1)); break;
        case KeyEnd: bar->current = uint16_t(Step(bar, 0, -1)); break;
        case KeyDown:
        case ' ': open = IsSubmenu(bar->items[bar->current]); break;
        case CharEnter:
            if (IsSubmenu(bar->items[bar->current])) {
                open = true;
            } else {
                result = ItemValue(bar->items[bar->current]);
                running = false;
            }
            break;
        case CharEscape: running = false; break;
        default: break;
        }
    }
    WinClose(bar->window);
    bar->window = nullptr;
    return result;
}
}  // namespace

int MenuPressedRow(int x1, int y1, int x2, int y2, int shown) {
    int x, y;
    KeyPressPlace(x, y);
    if (x < x1 || x > x2 || y < y1 || y > y2) return MenuPressOutside;
    // With y1 = 45 and 4 rows, y = 62 gives 16 / 17 = 0 and y = 63 gives 1. The bottom frame at
    // 114 gives 68 / 17 = 4, caught by row >= shown; the top frame needs its own test, since -1 /
    // 17 is 0.
    int row = (y - y1 - 1) / MenuRowHeight;
    if (x == x1 || x == x2 || y == y1 || row >= shown) return MenuPressOnFrame;
    return row;
}

int MenuVisibleLength(const char *text, int length) {
    int visible = 0;
    for (int i = 0; i < length; ++i)
        if (text[i] != '&') ++visible;
    return visible;
}

// The cast matters where char is signed: characters above 127 would be negative, and toupper is
// undefined for those.
char MenuHotLetter(const char *text, int length) {
    for (int i = 0; i + 1 < length; ++i)
        if (text[i] == '&') return char(std::toupper(static_cast<unsigned char>(text[i + 1])));
    return 0;
}

// The background must be painted first, because the text is drawn with XOR: one call gives ink on
// paper, or paper on ink when highlighted. hotAt counts drawn characters, so "S&ynthetic" gives 1
// and the underline runs from textX + 10 to textX + 18. Drawing stops after 127 characters.
void MenuDrawRow(int x1, int y1, int x2, const char *text, int length, int textX, int textY,
                 bool highlighted) {
    RasterBox(x1, y1, x2, y1 + MenuRowHeight - 1, highlighted ? RasterInk : RasterPaper);
    char shown[128];
    int count = 0, hotAt = -1;
    for (int i = 0; i < length && count < int(sizeof shown) - 1; ++i) {
        if (text[i] == '&' && hotAt < 0 && i + 1 < length) {
            hotAt = count;
            continue;
        }
        shown[count++] = text[i];
    }
    shown[count] = '\0';
    FontDrawText(textX, textY, RuleXor, MediumFont, shown);
    if (highlighted) TextMarkLast(TextHighlighted);
    if (hotAt >= 0) {
        int left = textX + hotAt * 10;
        RasterSpan(textY + FontCellHeight(MediumFont), left, left + 8, RasterInvert);
    }
}

// A null menu or item list counts as Escape, and so does a vertical menu left by any outcome but
// PullChosen. An item whose value is 0xFFFF looks the same to the caller.
uint16_t MenuRun(Menu *menu, int x, int y) {
    if (menu == nullptr || menu->items == nullptr) return MenuEscaped;
    if (menu->flags & MenuHorizontal) return RunBar(menu, x, y);
    uint16_t result = MenuEscaped;
    return RunPull(menu, x, y, result) == PullChosen ? result : MenuEscaped;
}
