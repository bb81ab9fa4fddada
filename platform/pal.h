// The program's whole view of the platform: screen, fonts, windows, menus, pick lists, the list
// dialog, the settings list, keyboard and clock. Plain constants, records and operations only.
#pragma once

#include <cstdint>

// ---- Screen ---------------------------------------------------------------------------------
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 200;
constexpr int ScreenRowBytes = ScreenWidth / 8;             // 80: eight pixels a byte, MSB leftmost
constexpr int ScreenBytes = ScreenRowBytes * ScreenHeight;  // 16,000

// ---- Fonts: cell width * 256 + cell height ----------------------------------------------------
constexpr int SmallFont = 0x0808;
constexpr int MediumFont = 0x0A0B;
constexpr int LargeFont = 0x100C;

// ---- Rules ------------------------------------------------------------------------------------
constexpr int RuleReplace = 0;  // images and boxes
constexpr int RuleXor = 3;      // text: glyph pixels invert the screen
constexpr int RuleOpaque = 8;   // text: whole cells painted, glyph in ink

// ---- Window styles ----------------------------------------------------------------------------
constexpr int WinFrameMask = 0x0F;   // frame thickness in pixels
constexpr int WinShadow = 0x10;      // checkerboard drop shadow
constexpr int WinSmallTitle = 0x20;  // title in SmallFont instead of MediumFont
constexpr int WinSaveUnder = 0x40;   // save the screen beneath for CloseWindow
// The two styles every window has: a one-pixel frame (menus, lists, dialogs, help, the tools) or
// a two-pixel frame (the element's information windows), always with shadow and save-under.
constexpr int WinPopup = WinSaveUnder | WinShadow | 1;      // 0x51
constexpr int WinPopupBold = WinSaveUnder | WinShadow | 2;  // 0x52
constexpr int WinShadowWidth = 6;   // the shadow stands this far right of the window
constexpr int WinShadowHeight = 4;  // and this far below it

// ---- Key codes (scan code * 256 + character) ---------------------------------------------------
constexpr uint16_t KeyF1 = 0x3B00;
constexpr uint16_t KeyF2 = 0x3C00;
constexpr uint16_t KeyF3 = 0x3D00;
constexpr uint16_t KeyF4 = 0x3E00;
constexpr uint16_t KeyF5 = 0x3F00;
constexpr uint16_t KeyF6 = 0x4000;
constexpr uint16_t KeyF7 = 0x4100;
constexpr uint16_t KeyF8 = 0x4200;
constexpr uint16_t KeyF9 = 0x4300;
constexpr uint16_t KeyF10 = 0x4400;
constexpr uint16_t KeyShiftF1 = 0x5400;
constexpr uint16_t KeyAltF10 = 0x7100;
constexpr uint16_t KeyMenu = 0xC800;
constexpr uint16_t KeyUp = 0x4800;
constexpr uint16_t KeyDown = 0x5000;
constexpr uint16_t KeyLeft = 0x4B00;
constexpr uint16_t KeyRight = 0x4D00;
constexpr uint16_t KeyHome = 0x4700;
constexpr uint16_t KeyEnd = 0x4F00;
constexpr uint16_t KeyPgUp = 0x4900;
constexpr uint16_t KeyPgDn = 0x5100;
constexpr uint16_t KeyEnter = 0x1C0D;
constexpr uint16_t KeyEscape = 0x011B;
constexpr uint16_t KeySpace = 0x3920;
constexpr uint16_t KeyTab = 0x0F09;
constexpr uint16_t KeyBackspace = 0x0E08;
constexpr uint16_t MenuEscaped = 0xFFFF;  // RunMenu's result for Escape
// A press of the pointer (a click, a tap) on the program's own screen: GetPointerPlace says where.
// Presses on the key-label boxes, menus, pick lists and list boxes arrive as the keys they stand
// for, and the wheel means nothing to GetKey.
constexpr uint16_t KeyPointer = 0xFE00;

// Every key loop reads ReduceKey(GetKey()): a code with a character becomes that character, so
// Enter is CharEnter whichever key gave it, and the digits and letters are their characters.
constexpr uint16_t KeyCharMask = 0x00FF;
inline uint16_t ReduceKey(uint16_t code) {
    return (code & KeyCharMask) ? uint16_t(code & KeyCharMask) : code;
}
constexpr uint16_t CharEnter = KeyEnter & KeyCharMask;    // 13
constexpr uint16_t CharEscape = KeyEscape & KeyCharMask;  // 27
constexpr uint16_t CharTab = KeyTab & KeyCharMask;        // 9

// ---- Windows ----------------------------------------------------------------------------------
struct PalWindow;
using WindowHandle = PalWindow *;

// ---- Menus ------------------------------------------------------------------------------------
constexpr uint16_t MenuHorizontal = 1;  // items side by side
constexpr uint16_t MenuStretch = 2;     // stretch to the right screen edge
constexpr uint16_t MenuNeighbours = 4;  // Left and Right switch to the neighbouring pull-down

constexpr uint16_t ItemReturn = 0;   // action: return the value
constexpr uint16_t ItemSubmenu = 1;  // action: open the submenu the value points to
constexpr uint16_t ItemCall = 2;     // action: call the function the value points to
constexpr uint16_t ItemActionMask = 0x07;
constexpr uint16_t ItemSeparator = 8;
constexpr uint16_t ItemImage = 16;
constexpr uint16_t ItemGreyed = 0x40;
constexpr uint16_t ItemDisabled = 0x80;

struct Menu;
using MenuFunction = uint16_t (*)();

struct MenuItem {
    const char *text;  // '&' marks the hot letter and is not drawn
    uint16_t flags;
    union {
        uint32_t code;          // ItemReturn: the key code returned
        Menu *submenu;          // ItemSubmenu
        MenuFunction function;  // ItemCall: its result is returned
    } value;
};

struct Menu {
    WindowHandle window;  // null while the menu is not shown
    uint16_t flags;
    uint16_t current;       // highlighted item, remembered between calls
    uint16_t firstVisible;  // first item shown
    uint16_t visible;       // items shown at once
    uint16_t count;
    MenuItem *items;
};

// ---- The dialog engine ------------------------------------------------------------------------
struct DialogRecord;
struct ControlRecord;
using DialogHandler = int (*)(DialogRecord *dialog, int message, int parameter);
using ControlHandler = int (*)(DialogRecord *dialog, ControlRecord *control, int message,
                               int parameter);

constexpr uint32_t DialogNoWait = 1;       // RunDialog returns at once when no key waits
constexpr uint32_t ControlDefault = 1;     // Enter ends the dialog through this control
constexpr uint32_t ControlCancel = 2;      // Escape ends the dialog through this control

struct ControlRecord {
    int16_t x, y;  // relative to the dialog window's client area
    int16_t width, height;
    uint32_t flags;
    const char *label;
    const int *font;
    ControlHandler handler;
    uint16_t stateSize;  // bytes of per-use state allocated by InitDialog
    void *state;
};

struct DialogRecord {
    int16_t width, height;
    uint32_t flags;
    int16_t initialFocus;
    int16_t controlCount;
    ControlRecord *controls;
    DialogHandler handler;
    WindowHandle window;
    void *extra;  // released by CloseDialog
    int16_t focus;
};

// AddListItem positions other than a row number.
constexpr int ListAppend = -1;  // after the last row
constexpr int ListSorted = -2;  // before the first row that sorts after the text (byte order)

int StandardDialogProc(DialogRecord *dialog, int message, int parameter);
int ListBoxProc(DialogRecord *dialog, ControlRecord *control, int message, int parameter);

// ---- Operations -------------------------------------------------------------------------------
int GraphicsStart(int check);
void GraphicsEnd(int restore);
[[noreturn]] void FatalError(const char *message, int code);
[[noreturn]] void PalMemFail();

void DrawLine(int x1, int y1, int x2, int y2);
void PutImage(int x, int y, int rule, const uint8_t *image);
void InvertBox(int x1, int y1, int x2, int y2);
void DrawText(int x, int y, int rule, int font, const char *text);
int TextWidth(int font, const char *text);
// What the part (x1, y1)-(x2, y2) of an image shows, in words (the parts, joined by ", "), for
// those who read the screen as text. Like InvertBox it shows and hides: the same words for the
// same place again take them away.
void DescribeImage(int x1, int y1, int x2, int y2, const char *const *parts);

WindowHandle OpenWindow(int style, int x1, int y1, int x2, int y2, const char *title);
void CloseWindow(WindowHandle window);
void ShowKeyLabels(const char *const *labels);

uint16_t GetKey();
void GetPointerPlace(int *x, int *y);  // the screen pixel of the press GetKey last returned
void Delay(int milliseconds);

uint16_t RunMenu(Menu *menu, int x, int y);
int PickList(const char *text, int x, int y, int first, int rows);

void InitDialog(DialogRecord *dialog);
void AddListItem(DialogRecord *dialog, int control, int position, const char *text);
void ShowDialog(DialogRecord *dialog, int x, int y, const char *title);
int RunDialog(DialogRecord *dialog, void *parameter);
int GetListSelection(DialogRecord *dialog, int control);
void CloseDialog(DialogRecord *dialog);

void ConfigRead(const char *file);
int16_t ConfigGetInt(const char *section, const char *key, int16_t fallback);
void ConfigDiscard();
void ConfigNew(const char *file);
void ConfigSetInt(const char *section, const char *key, int16_t value);
int ConfigWrite(const char *file);
