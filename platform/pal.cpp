// The platform's entry points, the operations the program calls. Each writes its trace line and
// hands over to an internal routine; the platform's own parts call those routines directly, so
// the trace shows only the program's calls.
#include "platform/pal.h"

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/config.h"
#include "platform/dialog.h"
#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/pick_list.h"
#include "platform/raster.h"
#include "platform/screen_text.h"
#include "platform/trace.h"
#include "platform/windows.h"

namespace {
// Forms the layer between the program and the internal drawing, window, key, menu, dialog and
// settings routines. An operation whose answer belongs in the trace calls its routine before it
// ends the line; one without such an answer ends the line first and then acts. GraphicsOn is true
// from a successful GraphicsStart until LeaveGraphics, which both GraphicsEnd and the fatal exit
// go through.
bool GraphicsOn = false;
int WindowNumber = 0;  // the trace numbers the program's own windows 1, 2, 3 ...

// Clearing the flag before closing means one close for each successful start, however often
// GraphicsEnd or Fail comes here.
void LeaveGraphics() {
    if (!GraphicsOn) return;
    GraphicsOn = false;
    BackendClose();
}

// The backend is closed before the message is printed. std::exit does not destroy the callers'
// local objects, so nothing may count on their clean-up.
[[noreturn]] void Fail(const char *message, int code) {
    LeaveGraphics();
    TraceFlush();
    std::fprintf(stderr, "Fatal error: %s\n", message);
    std::fflush(stderr);
    std::exit(code);
}

// The program's own key wait. The wheel scrolls only the platform's lists; a press on a labelled
// box of the key-label bar is that box's function key, one on the top window's title bar Escape.
uint16_t ProgramKey() {
    for (;;) {
        uint16_t code = KeyWait();
        if (KeyIsWheel(code)) continue;
        if (code == KeyPointerPress) {
            int x, y;
            KeyPressPlace(x, y);
            // Zero means that no labelled box was hit, and the title bar is tried next; a press on
            // neither is returned as it came. KeyEscape is the full code, which ReduceKey turns
            // into CharEscape.
            if (uint16_t key = WinLabelKeyAt(x, y)) return key;
            if (WinTopTitleAt(x, y)) return KeyEscape;
        }
        return code;
    }
}

// A wait lasts whole ticks of the PC clock (18.2 a second), as the palmtop counts them: 150 ms
// is 2 ticks, 109 ms.
int WholeTickMilliseconds(int milliseconds) {
    // Both divisions round down: 1000 ms is 18 ticks, or 180000 / 182 = 989 ms, and less than 55
    // ms gives 0. With a 32-bit int the product fits up to about 11.8 million ms.
    int ticks = milliseconds > 0 ? milliseconds / 55 : 0;
    return ticks * 10000 / 182;
}

void TraceBox(const char *operation, int x1, int y1, int x2, int y2) {
    TraceBegin(operation);
    TraceInt(x1), TraceInt(y1), TraceInt(x2), TraceInt(y2);
    TraceEnd();
}
}  // namespace

// The check argument is only traced. The screen and the waiting keys are cleared only once the
// backend is open; if it does not open, the answer is 0.
int GraphicsStart(int check) {
    TraceBegin("GraphicsStart");
    TraceInt(check);
    int result = 0;
    if (BackendOpen()) {
        RasterClear();
        KeyFlush();
        GraphicsOn = true;
        result = 1;
    }
    TraceResult(result);
    TraceEnd();
    return result;
}

void GraphicsEnd(int restore) {
    TraceBegin("GraphicsEnd");
    TraceInt(restore);
    TraceEnd();
    LeaveGraphics();
}

// The trace gets the pointer as it is, but Fail gets an empty text for a null message, because a
// %s conversion must not be given null.
void FatalError(const char *message, int code) {
    TraceBegin("FatalError");
    TraceText(message);
    TraceInt(code);
    TraceEnd();
    Fail(message ? message : "", code);
}

void PalMemFail() { Fail("PalMemFail: Out of memory !", 99); }

void DrawLine(int x1, int y1, int x2, int y2) {
    TraceBox("DrawLine", x1, y1, x2, y2);
    RasterLine(x1, y1, x2, y2, RasterInk);
}

void PutImage(int x, int y, int rule, const uint8_t *image) {
    TraceBegin("PutImage");
    TraceInt(x), TraceInt(y), TraceInt(rule);
    if (image != nullptr) {
        char size[32];
        // Bytes 4 to 7 hold two 16-bit sizes, low byte first: 0x40, 0x01 gives 0x0140 = 320.
        std::snprintf(size, sizeof size, " %dx%d", image[4] | image[5] << 8,
                      image[6] | image[7] << 8);
        TraceRaw(size);
    } else {
        TraceRaw(" null");
    }
    TraceEnd();
    RasterImage(x, y, image, rule == RuleXor ? RasterBitsXor : RasterBitsReplace);
}

void InvertBox(int x1, int y1, int x2, int y2) {
    TraceBox("InvertBox", x1, y1, x2, y2);
    RasterBox(x1, y1, x2, y2, RasterInvert);
}

void DrawText(int x, int y, int rule, int font, const char *text) {
    TraceBegin("DrawText");
    TraceInt(x), TraceInt(y), TraceInt(rule), TraceInt(font);
    TraceText(text);
    TraceEnd();
    FontDrawText(x, y, rule, font, text);
}

int TextWidth(int font, const char *text) {
    int width = FontTextWidth(font, text);
    TraceBegin("TextWidth");
    TraceInt(font);
    TraceText(text);
    TraceResult(width);
    TraceEnd();
    return width;
}

// Not traced: the words change no pixel, and a trace line here would change the trace of every
// run, which is the record of what the program draws.
void DescribeImage(int x1, int y1, int x2, int y2, const char *const *parts) {
    if (ScreenTextOn) TextImage(x1, y1, x2, y2, parts);
}

WindowHandle OpenWindow(int style, int x1, int y1, int x2, int y2, const char *title) {
    TraceBegin("OpenWindow");
    TraceInt(style), TraceInt(x1), TraceInt(y1), TraceInt(x2), TraceInt(y2);
    TraceText(title);
    WindowHandle window = WinOpen(style, x1, y1, x2, y2, title);
    // Numbered here and not through WinOpen, so the windows that menus open use up no number. A
    // number is not used again after its window closes.
    window->traceId = ++WindowNumber;
    TraceResult(window->traceId);
    TraceEnd();
    return window;
}

void CloseWindow(WindowHandle window) {
    TraceBegin("CloseWindow");
    if (window) TraceInt(window->traceId);
    else TraceRaw(" null");
    TraceEnd();
    WinClose(window);
}

// A list that is not null must have ten entries; a null one is traced as ten nulls, so the line
// keeps its number of fields.
void ShowKeyLabels(const char *const *labels) {
    TraceBegin("ShowKeyLabels");
    for (int i = 0; i < 10; ++i) TraceText(labels ? labels[i] : nullptr);
    TraceEnd();
    WinShowKeyLabels(labels);
}

// The wait comes before the line is begun, so no half-written line stands open until a key
// arrives.
uint16_t GetKey() {
    uint16_t code = ProgramKey();
    TraceBegin("GetKey");
    TraceResult(code);
    TraceEnd();
    return code;
}

void GetPointerPlace(int *x, int *y) {
    int px, py;
    KeyPressPlace(px, py);
    if (x) *x = px;
    if (y) *y = py;
    TraceBegin("GetPointerPlace");
    TraceResult(px);
    TraceInt(py);
    TraceEnd();
}

// The trace keeps the time asked for, while the backend gets the rounded one: Delay(150) traces
// 150 and waits 109.
void Delay(int milliseconds) {
    TraceBegin("Delay");
    TraceInt(milliseconds);
    TraceEnd();
    BackendDelay(RasterScreen, WholeTickMilliseconds(milliseconds));
}

// The line stays open for the whole run of the menu, to be ended with its result. The engine
// itself draws and reads keys through internal routines, not through the operations here.
uint16_t RunMenu(Menu *menu, int x, int y) {
    TraceBegin("RunMenu");
    TraceInt(x), TraceInt(y);
    uint16_t result = MenuRun(menu, x, y);
    TraceResult(result);
    TraceEnd();
    return result;
}

int PickList(const char *text, int x, int y, int first, int rows) {
    TraceBegin("PickList");
    TraceText(text);
    TraceInt(x), TraceInt(y), TraceInt(first), TraceInt(rows);
    int result = PickRun(text, x, y, first, rows);
    TraceResult(result);
    TraceEnd();
    return result;
}

void InitDialog(DialogRecord *dialog) {
    TraceBegin("InitDialog");
    TraceEnd();
    DlgInit(dialog);
}

void AddListItem(DialogRecord *dialog, int control, int position, const char *text) {
    TraceBegin("AddListItem");
    TraceInt(control), TraceInt(position);
    TraceText(text);
    TraceEnd();
    DlgAddItem(dialog, control, position, text);
}

void ShowDialog(DialogRecord *dialog, int x, int y, const char *title) {
    TraceBegin("ShowDialog");
    TraceInt(x), TraceInt(y);
    TraceText(title);
    TraceEnd();
    DlgShow(dialog, x, y, title);
}

// The line is ended before the dialog runs, so an operation called by one of its handlers gets a
// line of its own after this one. The result is returned untraced.
int RunDialog(DialogRecord *dialog, void *parameter) {
    TraceBegin("RunDialog");
    TraceEnd();
    return DlgRun(dialog, parameter);
}

int GetListSelection(DialogRecord *dialog, int control) {
    int row = DlgGetSelection(dialog, control);
    TraceBegin("GetListSelection");
    TraceInt(control);
    TraceResult(row);
    TraceEnd();
    return row;
}

void CloseDialog(DialogRecord *dialog) {
    TraceBegin("CloseDialog");
    TraceEnd();
    DlgClose(dialog);
}

void ConfigRead(const char *file) {
    TraceBegin("ConfigRead");
    TraceText(file);
    TraceEnd();
    CfgRead(file);
}

int16_t ConfigGetInt(const char *section, const char *key, int16_t fallback) {
    int16_t value = CfgGetInt(section, key, fallback);
    TraceBegin("ConfigGetInt");
    TraceText(section), TraceText(key), TraceInt(fallback);
    TraceResult(value);
    TraceEnd();
    return value;
}

void ConfigDiscard() {
    TraceBegin("ConfigDiscard");
    TraceEnd();
    CfgDiscard();
}

void ConfigNew(const char *file) {
    TraceBegin("ConfigNew");
    TraceText(file);
    TraceEnd();
    CfgNew(file);
}

void ConfigSetInt(const char *section, const char *key, int16_t value) {
    TraceBegin("ConfigSetInt");
    TraceText(section), TraceText(key), TraceInt(value);
    TraceEnd();
    CfgSetInt(section, key, value);
}

void (*BackendSettingsSaved)() = nullptr;

int ConfigWrite(const char *file) {
    TraceBegin("ConfigWrite");
    TraceText(file);
    int result = CfgWrite(file);
    TraceResult(result);
    TraceEnd();
    // The hook may be null. It is called only for a result of 1, and after the trace line has
    // ended, so nothing it traces can land inside that line.
    if (result == 1 && BackendSettingsSaved != nullptr) BackendSettingsSaved();
    return result;
}
