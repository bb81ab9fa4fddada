// The program's help window and its About window.
#include "windows/windows.h"

void ShowHelpWindow() {}
void ShowAboutWindow() {}
