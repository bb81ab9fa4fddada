// The general information window: the element's heading and its four description lines.
#include "windows/windows.h"

void ShowGeneralInfoWindow() {}
