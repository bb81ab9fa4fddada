// The web front end: the screen goes to the page's canvas at every wait, keys come from the
// page's queue, and the waits yield to the browser through Asyncify. The page half of this
// front end is web_glue.js; this is the only C++ that calls into the browser.
#include <emscripten.h>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/screen_text.h"

// The page's key queue gives a palmtop key code, or WebCharFlag plus a printable character
// typed, which becomes the code of the US-keyboard key that types it, or WebPressFlag plus the
// screen pixel of a press (x in bits 0-9, y in bits 10-17), already inside the screen.
constexpr int WebCharFlag = 0x10000;
constexpr int WebPressFlag = 0x1000000;

// 0 when the page has no canvas to draw on: the program then stops as on a machine without
// the palmtop's graphics service.
EM_JS(int, WebOpen, (), { return Module.kivOpen(); });
EM_JS(void, WebClose, (), { Module.kivClose(); });
EM_JS(void, WebShow, (const uint8_t *bits, int size), {
    Module.kivShow(HEAPU8.subarray(bits, bits + size));
});
// Copies KIV.CFG to the browser's storage when its bytes have changed since the last copy.
EM_JS(void, WebKeepSettings, (), { Module.kivKeepSettings(); });
// The screen's text with its changes, for the page's screen reader (web/screen_text.js).
EM_JS(void, WebScreenText, (const char *text), { Module.kivScreenText(UTF8ToString(text)); });
EM_ASYNC_JS(int, WebNextKey, (), { return await Module.kivNextKey(); });
EM_ASYNC_JS(void, WebSleep, (int milliseconds), { await Module.kivSleep(milliseconds); });

namespace {
char ScreenText[1 << 16];  // the page always reads it, so it is kept from the start

void Show(ScreenBits screen) { WebShow(&screen[0][0], ScreenBytes); }
}  // namespace

// The platform tells of every save, and the page copies the file out then.
bool BackendOpen() {
    BackendSettingsSaved = WebKeepSettings;
    if (WebOpen() == 0) return false;
    TextStart();
    return true;
}

void BackendClose() { WebClose(); }

uint16_t BackendWaitKey(ScreenBits screen) {
    Show(screen);
    TextRead(ScreenText, int(sizeof ScreenText), true);
    WebScreenText(ScreenText);
    for (;;) {
        int code = WebNextKey();
        if (code & WebPressFlag) {
            KeyPressAt(code & 0x3FF, (code >> 10) & 0xFF);
            return KeyPointerPress;
        }
        if (code & WebCharFlag) {
            if (uint16_t key = KeyCodeForChar(char(code & 0xFF))) return key;
        } else if (code > 0 && code <= 0xFFFF) {
            return uint16_t(code);
        }
    }
}

void BackendDelay(ScreenBits screen, int milliseconds) {
    Show(screen);
    WebSleep(milliseconds);
}
