// The dialog engine and its list box: a framed, titled window with save-under over a record of
// controls, a key loop that offers each key to the focused control and then to the dialog, and
// the list box's rows, highlight and scrolling. All memory comes from the platform's budget.
#include "platform/dialog.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/memory.h"
#include "platform/raster.h"
#include "platform/screen_text.h"
#include "platform/windows.h"

namespace {
constexpr int DialogStyle = WinPopup;
constexpr int TitleBarHeight = 12;                          // MediumFont cells and one pixel
constexpr int PageRows = 10;                                // PgUp and PgDn
constexpr int FirstCapacity = 16;
// The glyphs' ink starts in the first column and row of their cells: one pixel of paper keeps
// it off the frame and the band's edge; a 13-letter name still fits, its last cell's blank
// columns falling on the frame side.
constexpr int TextInset = 2;

// Where the controls' coordinates start, kept in the dialog's extra block while it is shown.
struct DlgOrigin {
    int x, y;
};

ControlRecord *Control(DialogRecord *dialog, int index) {
    if (dialog == nullptr || dialog->controls == nullptr) return nullptr;
    if (index < 0 || index >= dialog->controlCount) return nullptr;
    return &dialog->controls[index];
}

DlgListState *ListOf(ControlRecord *control) {
    if (control == nullptr || control->handler != ListBoxProc) return nullptr;
    return static_cast<DlgListState *>(control->state);
}

int SendControl(DialogRecord *dialog, ControlRecord *control, int message, int parameter) {
    return control->handler ? control->handler(dialog, control, message, parameter) : 0;
}

int SendDialog(DialogRecord *dialog, int message, int parameter) {
    return dialog->handler ? dialog->handler(dialog, message, parameter) : 0;
}

void DrawControls(DialogRecord *dialog) {
    if (dialog->window == nullptr || dialog->controls == nullptr) return;
    for (int i = 0; i < dialog->controlCount; ++i)
        SendControl(dialog, &dialog->controls[i], DlgMsgDraw, i == dialog->focus);
}

// ---- The list box -----------------------------------------------------------------------------

int ListFont(const ControlRecord *control) { return control->font ? *control->font : LargeFont; }

void ListGrow(DlgListState *list) {
    if (list->count < list->capacity) return;
    int capacity = list->capacity ? list->capacity * 2 : FirstCapacity;
    auto *rows = static_cast<char **>(PalAlloc(sizeof(char *) * std::size_t(capacity)));
    if (list->count > 0) std::memcpy(rows, list->rows, sizeof(char *) * std::size_t(list->count));
    PalFree(list->rows);
    list->rows = rows;
    list->capacity = capacity;
}

// A row inserted at or before the highlight or the top row pushes it down, so that the row the
// user saw first stays highlighted in its place.
void ListInsert(DlgListState *list, int position, const char *text) {
    int at = list->count;
    if (position >= 0) {
        at = std::min(position, list->count);
    } else if (position == ListSorted) {
        at = 0;
        while (at < list->count && std::strcmp(list->rows[at], text) <= 0) ++at;
    }
    ListGrow(list);
    std::memmove(list->rows + at + 1, list->rows + at,
                 sizeof(char *) * std::size_t(list->count - at));
    list->rows[at] = PalStrDup(text);
    if (list->count > 0) {
        if (at <= list->current) ++list->current;
        if (at <= list->top) ++list->top;
    }
    ++list->count;
}

void ListKeepVisible(DlgListState *list, int visible) {
    if (list->current < list->top) list->top = list->current;
    if (list->current >= list->top + visible) list->top = list->current - visible + 1;
}

void ListMoveTo(DlgListState *list, int row, int visible) {
    list->current = std::clamp(row, 0, list->count - 1);
    ListKeepVisible(list, visible);
}

// The next row after the highlighted one, wrapping, whose text begins with the character in
// either case; the highlighted row itself is the last one tried.
int ListFindInitial(const DlgListState *list, char wanted) {
    int lower = std::tolower(static_cast<unsigned char>(wanted));
    for (int step = 1; step <= list->count; ++step) {
        int row = (list->current + step) % list->count;
        if (std::tolower(static_cast<unsigned char>(list->rows[row][0])) == lower) return row;
    }
    return -1;
}

int ListKey(ControlRecord *control, uint16_t code) {
    auto *list = static_cast<DlgListState *>(control->state);
    int visible = DlgListVisibleRows(control);
    bool initial = code < 0x80 && std::isalnum(int(code));
    bool move = initial || code == KeyUp || code == KeyDown || code == KeyPgUp ||
                code == KeyPgDn || code == KeyHome || code == KeyEnd;
    if (!move) return DlgKeyUnused;
    if (list == nullptr || list->count == 0) return DlgKeyUsed;
    switch (code) {
    case KeyUp: ListMoveTo(list, list->current - 1, visible); break;
    case KeyDown: ListMoveTo(list, list->current + 1, visible); break;
    case KeyPgUp: ListMoveTo(list, list->current - PageRows, visible); break;
    case KeyPgDn: ListMoveTo(list, list->current + PageRows, visible); break;
    case KeyHome: ListMoveTo(list, 0, visible); break;
    case KeyEnd: ListMoveTo(list, list->count - 1, visible); break;
    default: {
        int row = ListFindInitial(list, char(code));
        if (row >= 0) ListMoveTo(list, row, visible);
        break;
    }
    }
    return DlgKeyUsed;
}

// The list box's rectangle on the screen and the rows in it.
struct ListPlace {
    int x1, y1, x2, y2;  // the framed box
    int rowsTop, rowHeight, visible;
};

ListPlace PlaceOf(const DialogRecord *dialog, const ControlRecord *control) {
    const auto *origin = static_cast<const DlgOrigin *>(dialog->extra);
    ListPlace place{};
    place.x1 = origin->x + control->x, place.x2 = place.x1 + control->width - 1;
    int top = origin->y + control->y;
    place.y1 = top + DlgLabelHeight, place.y2 = top + control->height - 1;
    place.rowHeight = FontCellHeight(ListFont(control));
    place.visible = DlgListVisibleRows(control);
    place.rowsTop = place.y1 + 1 + (place.y2 - place.y1 - 1 - place.visible * place.rowHeight) / 2;
    return place;
}

// A press on a shown row highlights it; the dialog then takes the press as Enter on that row.
int ListPress(DialogRecord *dialog, ControlRecord *control, int x, int y) {
    auto *list = static_cast<DlgListState *>(control->state);
    if (list == nullptr || dialog->extra == nullptr) return DlgKeyUnused;
    ListPlace place = PlaceOf(dialog, control);
    if (x <= place.x1 || x >= place.x2 || y < place.rowsTop) return DlgKeyUnused;
    int r = (y - place.rowsTop) / place.rowHeight;
    if (r >= place.visible || list->top + r >= list->count) return DlgKeyUnused;
    list->current = list->top + r;
    return DlgKeyUsed;
}

// The caption line, then the box: a one-pixel frame, the rows centred in it, the highlighted
// row white on a black band, each text cut to the characters that fit.
void ListDraw(DialogRecord *dialog, ControlRecord *control) {
    ListPlace place = PlaceOf(dialog, control);
    int x1 = place.x1, x2 = place.x2, y1 = place.y1, y2 = place.y2;
    if (control->label)
        FontDrawText(x1, y1 - DlgLabelHeight, RuleOpaque, MediumFont, control->label);
    RasterBox(x1, y1, x2, y2, RasterInk);
    RasterBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, RasterPaper);
    auto *list = static_cast<DlgListState *>(control->state);
    if (list == nullptr) return;
    int font = ListFont(control), rowHeight = place.rowHeight;
    int visible = place.visible, rowsTop = place.rowsTop;
    int fits = (control->width - 2) / FontCellWidth(font);  // the last cell may reach the frame
    if (list->count > 0) ListKeepVisible(list, visible);
    for (int r = 0; r < visible && list->top + r < list->count; ++r) {
        int row = list->top + r, y = rowsTop + r * rowHeight;
        if (row == list->current) RasterBox(x1 + 1, y, x2 - 1, y + rowHeight - 1, RasterInk);
        FontDrawChars(x1 + TextInset, y + 1, RuleXor, font, list->rows[row], fits);
        if (row == list->current) TextMarkLast(TextHighlighted);
    }
}

void ListFree(ControlRecord *control) {
    auto *list = static_cast<DlgListState *>(control->state);
    if (list != nullptr) {
        for (int i = 0; i < list->count; ++i) PalFree(list->rows[i]);
        PalFree(list->rows);
    }
    PalFree(control->state);
    control->state = nullptr;
}
}  // namespace

int DlgListVisibleRows(const ControlRecord *control) {
    int rows =
        (control->height - DlgLabelHeight - DlgListMargin) / FontCellHeight(ListFont(control));
    return std::max(rows, 1);
}

// Enter, Escape, F9 and F10 end the dialog; Tab passes the focus on.
int StandardDialogProc(DialogRecord *dialog, int message, int parameter) {
    if (message != DlgMsgKey || dialog == nullptr) return DlgKeyUnused;
    switch (parameter) {
    case CharEnter:
    case CharEscape:
    case KeyF9:
    case KeyF10: return DlgKeyEnds;
    case CharTab:
        if (dialog->controlCount > 0)
            dialog->focus = int16_t((dialog->focus + 1) % dialog->controlCount);
        return DlgKeyUsed;
    default: return DlgKeyUnused;
    }
}

int ListBoxProc(DialogRecord *dialog, ControlRecord *control, int message, int parameter) {
    switch (message) {
    case DlgMsgInit: {
        // The record asks for its state size; never less than the list box's own state.
        std::size_t size = std::max<std::size_t>(control->stateSize, sizeof(DlgListState));
        control->state = PalAlloc(size);
        std::memset(control->state, 0, size);
        return 0;
    }
    case DlgMsgDraw: ListDraw(dialog, control); return 0;
    case DlgMsgKey: return ListKey(control, uint16_t(parameter));
    case DlgMsgClose: ListFree(control); return 0;
    case DlgMsgPress:
        return ListPress(dialog, control, parameter % ScreenWidth, parameter / ScreenWidth);
    default: return 0;
    }
}

// A dialog that is still open is closed first, so a fresh use never inherits rows or a window.
void DlgInit(DialogRecord *dialog) {
    if (dialog == nullptr) return;
    bool open = dialog->window != nullptr || dialog->extra != nullptr;
    for (int i = 0; i < dialog->controlCount && dialog->controls; ++i)
        open = open || dialog->controls[i].state != nullptr;
    if (open) DlgClose(dialog);
    int focus = dialog->initialFocus;
    dialog->focus = int16_t(focus >= 0 && focus < dialog->controlCount ? focus : 0);
    for (int i = 0; i < dialog->controlCount && dialog->controls; ++i)
        SendControl(dialog, &dialog->controls[i], DlgMsgInit, 0);
    SendDialog(dialog, DlgMsgInit, 0);
}

void DlgAddItem(DialogRecord *dialog, int control, int position, const char *text) {
    DlgListState *list = ListOf(Control(dialog, control));
    if (list == nullptr) return;
    ListInsert(list, position, text ? text : "");
    if (dialog->window != nullptr) SendControl(dialog, &dialog->controls[control], DlgMsgDraw, 1);
}

// The window spans (x, y) to (x + width, y + height); the controls stand in its client area,
// inside the frame and below the title bar.
void DlgShow(DialogRecord *dialog, int x, int y, const char *title) {
    if (dialog == nullptr) return;
    if (dialog->window != nullptr) WinClose(dialog->window);
    PalFree(dialog->extra);
    dialog->window = WinOpen(DialogStyle, x, y, x + dialog->width, y + dialog->height, title);
    bool titled = title != nullptr && title[0] != '\0';
    auto *origin = static_cast<DlgOrigin *>(PalAlloc(sizeof(DlgOrigin)));
    *origin = {dialog->window->x1 + 1, dialog->window->y1 + (titled ? TitleBarHeight : 1)};
    dialog->extra = origin;
    DrawControls(dialog);
}

// What a press means to a dialog: on a control, the focus moves there and the control acts on
// it (a list box row is then chosen as Enter would choose it); outside the window, Escape.
uint16_t PressKey(DialogRecord *dialog) {
    int x, y;
    KeyPressPlace(x, y);
    if (!WinHolds(dialog->window, x, y)) return CharEscape;
    for (int i = 0; i < dialog->controlCount && dialog->controls; ++i) {
        ControlRecord *control = &dialog->controls[i];
        const auto *origin = static_cast<const DlgOrigin *>(dialog->extra);
        int cx = origin->x + control->x, cy = origin->y + control->y;
        if (x < cx || x >= cx + control->width || y < cy || y >= cy + control->height) continue;
        dialog->focus = int16_t(i);
        return SendControl(dialog, control, DlgMsgPress, y * ScreenWidth + x) == DlgKeyUsed
                   ? CharEnter
                   : 0;
    }
    return 0;
}

// Returns the key that ended the dialog: the focused control sees each key first, and its
// DlgKeyEnds ends the dialog as the dialog procedure's does. The key layer cannot tell whether a
// key is waiting, so a dialog that asks not to wait returns at once after drawing.
int DlgRun(DialogRecord *dialog, void *) {
    if (dialog == nullptr || dialog->window == nullptr) return 0;
    for (;;) {
        DrawControls(dialog);
        if (dialog->flags & DialogNoWait) return 0;
        uint16_t code = KeyWaitInList();
        if (code == KeyPointerPress && (code = PressKey(dialog)) == 0) continue;
        ControlRecord *focus = Control(dialog, dialog->focus);
        int answer = focus != nullptr ? SendControl(dialog, focus, DlgMsgKey, code) : DlgKeyUnused;
        if (answer == DlgKeyUnused) answer = SendDialog(dialog, DlgMsgKey, code);
        if (answer == DlgKeyEnds) return code;
    }
}

int DlgGetSelection(DialogRecord *dialog, int control) {
    DlgListState *list = ListOf(Control(dialog, control));
    return (list != nullptr && list->count > 0) ? list->current : -1;
}

// Puts back the screen under the window and gives back every block the dialog took.
void DlgClose(DialogRecord *dialog) {
    if (dialog == nullptr) return;
    if (dialog->window != nullptr) WinClose(dialog->window);
    dialog->window = nullptr;
    for (int i = 0; i < dialog->controlCount && dialog->controls; ++i) {
        ControlRecord &control = dialog->controls[i];
        if (control.state != nullptr) SendControl(dialog, &control, DlgMsgClose, 0);
        control.state = nullptr;
    }
    SendDialog(dialog, DlgMsgClose, 0);
    PalFree(dialog->extra);
    dialog->extra = nullptr;
}
