// The dialog engine (to come): for now the operations accept their calls and do nothing.
#include "platform/dialog.h"

int StandardDialogProc(DialogRecord *, int, int) { return 0; }
int ListBoxProc(DialogRecord *, ControlRecord *, int, int) { return 0; }

void DlgInit(DialogRecord *) {}
void DlgAddItem(DialogRecord *, int, int, const char *) {}
void DlgShow(DialogRecord *, int, int, const char *) {}
int DlgRun(DialogRecord *, void *) { return 0; }
int DlgGetSelection(DialogRecord *, int) { return 0; }
void DlgClose(DialogRecord *) {}
