// The windowed front end: the 640 x 200 screen at the largest integer scale that fits (2x to
// start), ink dark and paper light; PC keys give the palmtop's codes. The only folder that
// includes SDL. Waits sleep in SDL's event wait, so an idle program uses no CPU.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/pal.h"

namespace {
constexpr uint32_t Ink = 0xFF1E2A1E;    // dark green-grey, as on a reflective LCD
constexpr uint32_t Paper = 0xFFC9D3B6;  // light grey-green

SDL_Window *Window = nullptr;
SDL_Renderer *Renderer = nullptr;
SDL_Texture *Texture = nullptr;
uint8_t Shown[200][80];
bool HaveShown = false;

constexpr int PendingSize = 32;  // keys typed during a Delay wait for the next key read
uint16_t Pending[PendingSize];
int PendingCount = 0;

void Present(ScreenBits screen, bool force) {
    if (force || !HaveShown || std::memcmp(Shown, screen, sizeof Shown) != 0) {
        std::memcpy(Shown, screen, sizeof Shown);
        HaveShown = true;
        void *pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(Texture, nullptr, &pixels, &pitch) == 0) {
            for (int y = 0; y < ScreenHeight; ++y) {
                auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(pixels) + y * pitch);
                for (int x = 0; x < ScreenWidth; ++x)
                    row[x] = (Shown[y][x >> 3] >> (7 - (x & 7)) & 1) ? Ink : Paper;
            }
            SDL_UnlockTexture(Texture);
        }
    }
    SDL_SetRenderDrawColor(Renderer, 0x10, 0x14, 0x10, 0xFF);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, Texture, nullptr, nullptr);
    SDL_RenderPresent(Renderer);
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
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyEnter;
    case SDLK_ESCAPE: return KeyEscape;
    case SDLK_TAB: return KeyTab;
    case SDLK_BACKSPACE: return KeyBackspace;
    case SDLK_APPLICATION: case SDLK_MENU: return KeyMenu;
    default: return 0;
    }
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
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Present(screen, false);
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
    default: return 0;
    }
}
}  // namespace

bool BackendOpen() {
    if (Window) return true;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back to a driver that shows nothing; a window nobody can see
    // or type into is no window, unless that driver was asked for by name.
    const char *driver = SDL_GetCurrentVideoDriver();
    const char *asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        SDL_Quit();
        return false;
    }
    Window = SDL_CreateWindow("Kivarra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              2 * ScreenWidth, 2 * ScreenHeight, SDL_WINDOW_RESIZABLE);
    if (Window) Renderer = SDL_CreateRenderer(Window, -1, 0);
    if (Renderer) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    ScreenWidth, ScreenHeight);
    }
    if (!Texture) {
        BackendClose();
        return false;
    }
    // The largest integer scale that fits, centred.
    SDL_RenderSetLogicalSize(Renderer, ScreenWidth, ScreenHeight);
    SDL_RenderSetIntegerScale(Renderer, SDL_TRUE);
    SDL_SetWindowMinimumSize(Window, ScreenWidth, ScreenHeight);
    SDL_StartTextInput();
    HaveShown = false;
    return true;
}

void BackendClose() {
    if (Texture) SDL_DestroyTexture(Texture);
    if (Renderer) SDL_DestroyRenderer(Renderer);
    if (Window) SDL_DestroyWindow(Window);
    Texture = nullptr, Renderer = nullptr, Window = nullptr;
    SDL_Quit();
}

uint16_t BackendWaitKey(ScreenBits screen) {
    Present(screen, false);
    if (PendingCount > 0) {
        uint16_t code = Pending[0];
        std::memmove(Pending, Pending + 1, sizeof(uint16_t) * std::size_t(--PendingCount));
        return code;
    }
    for (;;) {
        SDL_Event event;
        if (!SDL_WaitEvent(&event)) continue;
        if (uint16_t code = Handle(event, screen)) return code;
    }
}

void BackendDelay(ScreenBits screen, int milliseconds) {
    Present(screen, false);
    // Whole ticks of the PC clock (18.2 a second), as the palmtop counts them: 150 ms is 2 ticks.
    int ticks = milliseconds > 0 ? milliseconds / 55 : 0;
    uint32_t end = SDL_GetTicks() + uint32_t(ticks * 10000 / 182);
    for (;;) {
        int32_t left = int32_t(end - SDL_GetTicks());
        if (left <= 0) return;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, left)) {
            uint16_t code = Handle(event, screen);
            if (code && PendingCount < PendingSize) Pending[PendingCount++] = code;
        }
    }
}
