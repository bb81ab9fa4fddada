// The States and Families views: one group's cells inverted on the table, with a caption.
#include "windows/windows.h"

void ShowStatesView() {}
void ShowFamiliesView() {}
