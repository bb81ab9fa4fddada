// Start-up and shutdown: graphics mode, the settings, the fixed main screen, the command loop,
// and the sign-off banner once the display is back in text mode.
#include <cstdio>

#include "app/app.h"
#include "platform/pal.h"
#include "screen/screen.h"
#include "state/state.h"

int KivMain() {
    if (GraphicsStart(1) == 0) FatalError("KIV only runs on an HP100/200LX Palmtop", 1);
    LoadSettings();
    DrawMainScreen();
    CommandLoop();
    GraphicsEnd(1);
    std::printf("Kivarra 3.30, the periodic table of the elements.\n");
    std::printf("Thank you for using KIV.\n");
    std::fflush(stdout);
    return 0;
}
