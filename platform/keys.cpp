// The key queue, and the PC keyboard codes of the printable characters.
#include "platform/keys.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/pal.h"
#include "platform/raster.h"
#include "platform/screen_text.h"

static_assert(KeyPointerPress == KeyPointer);

namespace {
constexpr int QueueSize = 16;

struct Place {
    int x, y;
};
constexpr Place NoPlace = {-1, -1};

// Keys a front end held back (during a Delay, say), oldest first; a press keeps its own place
// beside it, so a press lost to a full queue takes its place with it.
struct Held {
    uint16_t code;
    Place place;
};
Held Queue[QueueSize];
int Head = 0, Count = 0;

Place Reported = NoPlace;   // the place of the press the front end is about to give
Place LastPress = NoPlace;  // the press KeyWait returned last

// The reported place belongs to the press now given, and to no later one.
Place TakeReported() {
    Place place = Reported;
    Reported = NoPlace;
    return place;
}

// Scan codes of a US keyboard, by the unshifted and the shifted character of each key.
struct KeyRow {
    uint8_t scan;
    char plain, shifted;
};
constexpr KeyRow UsKeyboard[] = {
    {0x02, '1', '!'}, {0x03, '2', '@'}, {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},
    {0x07, '6', '^'}, {0x08, '7', '&'}, {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'},
    {0x0C, '-', '_'}, {0x0D, '=', '+'}, {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'},
    {0x13, 'r', 'R'}, {0x14, 't', 'T'}, {0x15, 'y', 'Y'}, {0x16, 'u', 'U'}, {0x17, 'i', 'I'},
    {0x18, 'o', 'O'}, {0x19, 'p', 'P'}, {0x1A, '[', '{'}, {0x1B, ']', '}'}, {0x1E, 'a', 'A'},
    {0x1F, 's', 'S'}, {0x20, 'd', 'D'}, {0x21, 'f', 'F'}, {0x22, 'g', 'G'}, {0x23, 'h', 'H'},
    {0x24, 'j', 'J'}, {0x25, 'k', 'K'}, {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'},
    {0x29, '`', '~'}, {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'}, {0x30, 'b', 'B'}, {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'},
    {0x34, '.', '>'}, {0x35, '/', '?'}, {0x39, ' ', ' '},
};
}  // namespace

void KeyPush(uint16_t code) {
    Place place = code == KeyPointerPress ? TakeReported() : NoPlace;
    if (Count == QueueSize) return;
    Queue[(Head + Count) % QueueSize] = {code, place};
    ++Count;
}

uint16_t KeyWait() {
    for (;;) {
        Held next;
        if (Count > 0) {  // a press a front end held back during a Delay takes its place too
            next = Queue[Head];
            Head = (Head + 1) % QueueSize;
            --Count;
        } else {
            next.code = BackendWaitKey(RasterScreen);
            if (ScreenTextOn) TextWaited();  // the front end has read the screen's text
            next.place = next.code == KeyPointerPress ? TakeReported() : NoPlace;
        }
        if (next.code != KeyPointerPress) return next.code;
        if (next.place.x >= 0) {
            LastPress = next.place;
            return next.code;
        }
    }
}

void KeyFlush() {
    Head = Count = 0;
    Reported = NoPlace;
}

void KeyPressAt(int x, int y) {
    bool onScreen = x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
    Reported = onScreen ? Place{x, y} : NoPlace;
}

void KeyPressPlace(int &x, int &y) {
    x = LastPress.x;
    y = LastPress.y;
}

bool KeyIsWheel(uint16_t code) { return code == KeyWheelUp || code == KeyWheelDown; }

uint16_t KeyWaitInList() {
    uint16_t code = KeyWait();
    if (code == KeyWheelUp) return KeyUp;
    if (code == KeyWheelDown) return KeyDown;
    return ReduceKey(code);
}

uint16_t KeyCodeForChar(char c) {
    for (const KeyRow &row : UsKeyboard) {
        if (row.plain == c || row.shifted == c)
            return uint16_t(row.scan << 8 | static_cast<unsigned char>(c));
    }
    return 0;
}
