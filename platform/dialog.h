// The dialog engine behind the dialog operations: a window with controls, of which the one the
// program uses is the list box. Not traced; pal.cpp traces the entry points.
#pragma once

#include "platform/pal.h"

void DlgInit(DialogRecord *dialog);
void DlgAddItem(DialogRecord *dialog, int control, int position, const char *text);
void DlgShow(DialogRecord *dialog, int x, int y, const char *title);
int DlgRun(DialogRecord *dialog, void *parameter);
int DlgGetSelection(DialogRecord *dialog, int control);
void DlgClose(DialogRecord *dialog);
