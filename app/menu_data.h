// The main screen's menu bar and its pull-downs, changed in place by RunMenu (remembered
// highlights).
#pragma once

#include "platform/pal.h"

extern Menu MainMenuBar;
extern Menu ElementsMenu;
extern Menu TableMenu;
extern Menu HelpMenu;
