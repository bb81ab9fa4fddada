// The menu bar of the main screen and its three pull-downs; every item returns the key code of
// the command it stands for, so a choice is dispatched exactly like its key.
#include "app/menu_data.h"

#include <iterator>

namespace {
MenuItem ElementsItems[] = {
    {" &Info ....... F2", ItemReturn, {KeyF2}},
    {" &User Data .. F3", ItemReturn, {KeyF3}},
    {" &All Data ... F4", ItemReturn, {KeyF4}},
    {" &Search ..... F5", ItemReturn, {KeyF5}},
    {" MW&C ........ F6", ItemReturn, {KeyF6}},
    {" Confi&gure .. F9", ItemReturn, {KeyF9}},
    {" E&xit ....... F10", ItemReturn, {KeyF10}},
};
MenuItem TableItems[] = {
    {" Element &States .... F7", ItemReturn, {KeyF7}},
    {" Element &Families .. F8", ItemReturn, {KeyF8}},
};
MenuItem HelpItems[] = {
    {" &Help ....... F1", ItemReturn, {KeyF1}},
    {" &About .. shftF1", ItemReturn, {KeyShiftF1}},
};
}  // namespace

Menu ElementsMenu = {nullptr, MenuNeighbours, 0, 0, 7, std::size(ElementsItems), ElementsItems};
Menu TableMenu = {nullptr, MenuNeighbours, 0, 0, 2, std::size(TableItems), TableItems};
Menu HelpMenu = {nullptr, MenuNeighbours, 0, 0, 2, std::size(HelpItems), HelpItems};

namespace {
MenuItem BarItems[] = {
    {"&Elements", ItemSubmenu, {.submenu = &ElementsMenu}},
    {"&Table", ItemSubmenu, {.submenu = &TableMenu}},
    {"&Help", ItemSubmenu, {.submenu = &HelpMenu}},
    {"&Quit", ItemReturn, {KeyF10}},
};
}  // namespace

Menu MainMenuBar = {nullptr, MenuHorizontal | MenuStretch, 0, 0, 4, std::size(BarItems), BarItems};
