// The all data window: all seventeen property lines of the element.
#include "windows/windows.h"

void ShowAllDataWindow() {}
