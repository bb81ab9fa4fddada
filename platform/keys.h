// The key queue in front of the front end: keys pushed by the platform come first.
#pragma once

#include <cstdint>

void KeyPush(uint16_t code);  // queued at the end; a full queue drops the key
uint16_t KeyWait();           // the next queued key, else the front end's next key
void KeyFlush();
uint16_t KeyCodeForChar(char c);  // the US keyboard's code for a printable character, else 0

// Pointer input. A front end that sees a press of the primary button (mouse click, tap) at
// screen pixel (x, y) of the 640 x 200 screen, after undoing its own scaling and centring,
// calls KeyPressAt(x, y) and then, at once, returns KeyPointerPress from BackendWaitKey (or
// pushes it with KeyPush during a Delay): the place belongs to that press alone. A wheel step (or
// a vertical swipe) returns KeyWheelUp / KeyWheelDown. Presses outside the screen are
// dropped by the front end.
constexpr uint16_t KeyPointerPress = 0xFE00;   // the same number as pal.h's pointer key
constexpr uint16_t KeyWheelUp = 0xFE01;
constexpr uint16_t KeyWheelDown = 0xFE02;
void KeyPressAt(int x, int y);

// The place of the press KeyWait last returned as KeyPointerPress; (-1, -1) before the first.
// A KeyPointerPress from the front end without a place of its own (no KeyPressAt, or one
// outside the screen) is no press: KeyWait drops it, so every press it returns has a place.
void KeyPressPlace(int &x, int &y);
bool KeyIsWheel(uint16_t code);
// The next key for the platform's menus and lists: reduced as the program reduces keys, a wheel
// step as Up or Down, a press as KeyPointerPress.
uint16_t KeyWaitInList();
