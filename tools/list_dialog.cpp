// The program's one list dialog record: a list box of LargeFont rows, used by the search for its
// element lists and by the calculator for its count list.
#include "tools/tools.h"

namespace {
const int ListFont = LargeFont;

ControlRecord ListBoxControl[] = {
    // x, y, width, height, flags, label, font, handler, state size, state
    {7, 0, 210, 150, 0, nullptr, &ListFont, ListBoxProc, 40, nullptr},
};
}  // namespace

DialogRecord ListDialog = {
    227,                 // width: the window spans x to x + 227
    169,                 // height: y to y + 169
    0,                   // flags: RunDialog waits for keys
    0,                   // initial focus
    1,                   // control count
    ListBoxControl,      // controls
    StandardDialogProc,  // handler
    nullptr,             // window, while open
    nullptr,             // extra, released by CloseDialog
    0,                   // focus, set by InitDialog
};
