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

// Messages the engine sends to the dialog procedure and to the control procedures.
constexpr int DlgMsgInit = 1;   // InitDialog: the control takes a fresh state
constexpr int DlgMsgDraw = 2;   // draw the control; parameter 1 when it has the focus
constexpr int DlgMsgKey = 3;    // a key for the focused control, then for the dialog
constexpr int DlgMsgClose = 4;  // CloseDialog: the control gives back its state
constexpr int DlgMsgPress = 5;  // a press on the control at screen pixel (parameter % 640,
                                // parameter / 640): DlgKeyUsed when it chose a row

// Answers to DlgMsgKey.
constexpr int DlgKeyUnused = 0;  // not this procedure's key
constexpr int DlgKeyUsed = 1;    // acted on; the dialog goes on
constexpr int DlgKeyEnds = 2;    // the dialog ends with this key

// The list box's per-use state, in the block its procedure allocates at DlgMsgInit.
struct DlgListState {
    char **rows;  // budgeted copies of the texts
    int count, capacity;
    int current;  // the highlighted row
    int top;      // the first row shown
};

// List box geometry inside its control rectangle: a caption line, then a framed box whose rows
// are the font's cells; with 12-pixel rows and a height of 150 that is 11 rows.
constexpr int DlgLabelHeight = 12;
constexpr int DlgListMargin = 4;  // frame and padding, above and below the rows together
int DlgListVisibleRows(const ControlRecord *control);
