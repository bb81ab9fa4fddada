// The configuration dialogs: the panel's two display lines and the nine data-card lines.
#include "tools/tools.h"

void ConfigureDisplayLines() {}
void ConfigureDataCard() {}
