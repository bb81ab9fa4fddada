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
uint16_t Queue[QueueSize];
int Head = 0, Count = 0;

// Places reported by the front end for presses it has yet to return, oldest first: a front end
// that holds events back (during a Delay, say) keeps each press with its own place.
struct Place {
    int x, y;
};
Place Places[QueueSize];
int PlaceHead = 0, PlaceCount = 0;
Place LastPress = {-1, -1};  // the press KeyWait returned last

bool TakePlace(Place &place) {
    if (PlaceCount == 0) return false;
    place = Places[PlaceHead];
    PlaceHead = (PlaceHead + 1) % QueueSize;
    --PlaceCount;
    return true;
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
    if (Count == QueueSize) return;
    Queue[(Head + Count) % QueueSize] = code;
    ++Count;
}

uint16_t KeyWait() {
    for (;;) {
        uint16_t code;
        if (Count > 0) {  // a press a front end held back during a Delay takes its place too
            code = Queue[Head];
            Head = (Head + 1) % QueueSize;
            --Count;
        } else {
            code = BackendWaitKey(RasterScreen);
            if (ScreenTextOn) TextWaited();  // the front end has read the screen's text
        }
        if (code != KeyPointerPress || TakePlace(LastPress)) return code;
    }
}

void KeyFlush() { Head = Count = PlaceHead = PlaceCount = 0; }

void KeyPressAt(int x, int y) {
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight || PlaceCount == QueueSize) return;
    Places[(PlaceHead + PlaceCount) % QueueSize] = {x, y};
    ++PlaceCount;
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
