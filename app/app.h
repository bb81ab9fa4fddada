// The shell on top of the program: start-up, the command loop and the menu bar.
#pragma once

int KivMain();  // the program's entry point, called by every front end
void CommandLoop();
