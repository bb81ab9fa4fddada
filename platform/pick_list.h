// The pop-up pick list behind PickList.
#pragma once

int PickRun(const char *text, int x, int y, int first, int rows);
