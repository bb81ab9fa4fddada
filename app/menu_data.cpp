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

// Each pull-down shows all its items at once, starting with the first highlighted.
Menu ElementsMenu = {.window = nullptr, .flags = MenuNeighbours, .current = 0, .firstVisible = 0,
                     .visible = std::size(ElementsItems), .count = std::size(ElementsItems),
                     .items = ElementsItems};
Menu TableMenu = {.window = nullptr, .flags = MenuNeighbours, .current = 0, .firstVisible = 0,
                  .visible = std::size(TableItems), .count = std::size(TableItems),
                  .items = TableItems};
Menu HelpMenu = {.window = nullptr, .flags = MenuNeighbours, .current = 0, .firstVisible = 0,
                 .visible = std::size(HelpItems), .count = std::size(HelpItems),
                 .items = HelpItems};

namespace {
MenuItem BarItems[] = {
    {"&Elements", ItemSubmenu, {.submenu = &ElementsMenu}},
    {"&Table", ItemSubmenu, {.submenu = &TableMenu}},
    {"&Help", ItemSubmenu, {.submenu = &HelpMenu}},
    {"&Quit", ItemReturn, {KeyF10}},
};
}  // namespace

Menu MainMenuBar = {.window = nullptr, .flags = MenuHorizontal | MenuStretch, .current = 0,
                    .firstVisible = 0, .visible = std::size(BarItems), .count = std::size(BarItems),
                    .items = BarItems};
