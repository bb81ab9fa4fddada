// The windowed front end: a window of twice the screen's size to start, the picture in it
// (picture.h), PC keys giving the palmtop's codes, the left button and the wheel giving the
// platform's pointer keys. The only folder that includes SDL. Only the rows that changed since
// the last wait are sent; waits sleep in SDL's event wait, so an idle program uses no CPU.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/pal.h"
#include "platform/sdl/picture.h"

namespace {
SDL_Window *Window = nullptr;
uint8_t Shown[ScreenHeight][ScreenRowBytes];  // what the window shows

// Sends the rows that changed since the last wait: a band of neighbouring changed rows goes as
// one rectangle, as wide as the bytes that changed in it.
void Present(ScreenBits screen) {
    if (!PicturePlaced()) {
        PicturePaint(screen);
        std::memcpy(Shown, screen, sizeof Shown);
        return;
    }
    int bandTop = -1, bandFirst = 0, bandLast = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
        if (std::memcmp(Shown[y], screen[y], ScreenRowBytes) == 0) {
            if (bandTop >= 0) PictureBand(screen, bandTop, y, bandFirst, bandLast);
            bandTop = -1;
            continue;
        }
        int first = 0, last = ScreenRowBytes - 1;
        while (Shown[y][first] == screen[y][first]) ++first;
        while (Shown[y][last] == screen[y][last]) --last;
        std::memcpy(Shown[y] + first, screen[y] + first, std::size_t(last - first + 1));
        if (bandTop < 0) bandTop = y, bandFirst = first, bandLast = last;
        bandFirst = SDL_min(bandFirst, first), bandLast = SDL_max(bandLast, last);
    }
    if (bandTop >= 0) PictureBand(screen, bandTop, ScreenHeight, bandFirst, bandLast);
    PictureSend();
}

uint16_t FunctionKey(SDL_Keycode sym, uint16_t mods) {
    bool shift = mods & KMOD_SHIFT, alt = mods & KMOD_ALT;
    if (sym == SDLK_F1 && shift) return KeyShiftF1;
    if (sym == SDLK_F10 && alt) return KeyAltF10;
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return uint16_t(KeyF1 + 0x100 * (sym - SDLK_F1));
    return 0;
}

// The palmtop's code for a key that types no character; 0 for others.
uint16_t SpecialKey(const SDL_Keysym &key) {
    if (uint16_t code = FunctionKey(key.sym, key.mod)) return code;
    if (!(key.mod & KMOD_NUM)) {  // the keypad without Num Lock moves like the cursor block
        switch (key.sym) {
        case SDLK_KP_8: return KeyUp;
        case SDLK_KP_2: return KeyDown;
        case SDLK_KP_4: return KeyLeft;
        case SDLK_KP_6: return KeyRight;
        case SDLK_KP_7: return KeyHome;
        case SDLK_KP_1: return KeyEnd;
        case SDLK_KP_9: return KeyPgUp;
        case SDLK_KP_3: return KeyPgDn;
        default: break;
        }
    }
    switch (key.sym) {
    case SDLK_UP: return KeyUp;
    case SDLK_DOWN: return KeyDown;
    case SDLK_LEFT: return KeyLeft;
    case SDLK_RIGHT: return KeyRight;
    case SDLK_HOME: return KeyHome;
    case SDLK_END: return KeyEnd;
    case SDLK_PAGEUP: return KeyPgUp;
    case SDLK_PAGEDOWN: return KeyPgDn;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyEnter;
    case SDLK_ESCAPE: return KeyEscape;
    case SDLK_TAB: return KeyTab;
    case SDLK_BACKSPACE: return KeyBackspace;
    case SDLK_APPLICATION:
    case SDLK_MENU: return KeyMenu;
    default: return 0;
    }
}

// A left-button press on the screen, in screen pixels; presses on the border are dropped. The
// right button is the Menu key, so the menu bar (and About in it) needs no keyboard either.
uint16_t PointerPress(const SDL_MouseButtonEvent &button) {
    int x = button.x, y = button.y;
    if (button.button == SDL_BUTTON_RIGHT) return KeyMenu;
    if (button.button != SDL_BUTTON_LEFT || !PictureToScreen(x, y)) return 0;
    KeyPressAt(x, y);
    return KeyPointerPress;
}

uint16_t WheelStep(const SDL_MouseWheelEvent &wheel) {
    int steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    return steps > 0 ? KeyWheelUp : steps < 0 ? KeyWheelDown : 0;
}

void ToggleFullScreen() {
    bool full = SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Handles one event; returns the key code it gives, or 0.
uint16_t Handle(const SDL_Event &event, ScreenBits screen) {
    switch (event.type) {
    case SDL_QUIT:
        // Closing the window ends the program at once; settings are only saved by their dialogs.
        std::exit(0);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Present(screen);
        else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) PictureRepaint();
        return 0;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11) {
            if (!event.key.repeat) ToggleFullScreen();
            return 0;
        }
        return SpecialKey(event.key.keysym);
    case SDL_TEXTINPUT: {
        unsigned char c = static_cast<unsigned char>(event.text.text[0]);
        return (c >= 0x20 && c < 0x7F && event.text.text[1] == '\0') ? KeyCodeForChar(char(c)) : 0;
    }
    case SDL_MOUSEBUTTONDOWN: return PointerPress(event.button);
    case SDL_MOUSEWHEEL: return WheelStep(event.wheel);
    default: return 0;
    }
}

// KIV reads only the ASCII characters, which X gives in every locale, so SDL opens the X input
// method in the C locale: in a UTF-8 locale its compose table alone takes a megabyte. The
// program's own locale is not changed (it is C throughout).
bool InitVideoInCLocale() {
    const char *was = SDL_getenv("LC_ALL");
    char *saved = was ? SDL_strdup(was) : nullptr;
    SDL_setenv("LC_ALL", "C", 1);
    bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (saved) SDL_setenv("LC_ALL", saved, 1);
    else unsetenv("LC_ALL");
    SDL_free(saved);
    return started;
}

// The driver SDL chose is one that shows nothing (no display), and nobody asked for it by name.
bool InvisibleDriver() {
    const char *driver = SDL_GetCurrentVideoDriver();
    const char *asked = SDL_getenv("SDL_VIDEODRIVER");
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
           !(asked && SDL_strcasecmp(asked, driver) == 0);
}
}  // namespace

bool BackendOpen() {
    if (Window) return true;
    // The window surface stays in memory: SDL must not swap it for a GPU texture behind our back,
    // whatever the environment says (that would load GL and write a shader cache).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    // A reference table keeps no one's screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    PictureBeforeVideo();
    if (!InitVideoInCLocale()) return false;
    if (InvisibleDriver()) {
        SDL_Quit();
        return false;
    }
    Window = SDL_CreateWindow("Kivarra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              2 * ScreenWidth, 2 * ScreenHeight, SDL_WINDOW_RESIZABLE);
    if (!Window || !PictureOpen(Window)) {
        BackendClose();
        return false;
    }
    SDL_SetWindowMinimumSize(Window, ScreenWidth, ScreenHeight);
    SDL_StartTextInput();
    return true;
}

void BackendClose() {
    PictureClose();
    if (Window) SDL_DestroyWindow(Window);
    Window = nullptr;
    SDL_Quit();
}

uint16_t BackendWaitKey(ScreenBits screen) {
    Present(screen);
    for (;;) {
        SDL_Event event;
        if (!SDL_WaitEvent(&event)) continue;
        if (uint16_t code = Handle(event, screen)) return code;
    }
}

void BackendDelay(ScreenBits screen, int milliseconds) {
    Present(screen);
    uint32_t end = SDL_GetTicks() + uint32_t(SDL_max(milliseconds, 0));
    for (;;) {
        int32_t left = int32_t(end - SDL_GetTicks());
        if (left <= 0) return;
        SDL_Event event;
        // Keys typed meanwhile wait in the platform's queue for the next key read.
        if (SDL_WaitEventTimeout(&event, left))
            if (uint16_t code = Handle(event, screen)) KeyPush(code);
    }
}
