// Key reading. libtermkey parses the terminal's sequences from its terminfo entry and the
// common CSI forms, and tells a lone Escape from the start of a sequence by a short wait
// (termkey's default, 50 ms). Mouse presses come in SGR form and go through KeyPressAt.
#include "platform/term/input.h"

#include <poll.h>
#include <termkey.h>
#include <unistd.h>

#include <cerrno>

#include "platform/keys.h"
#include "platform/pal.h"
#include "platform/term/tty.h"

namespace {
TermKey *Keys = nullptr;

uint16_t KeySymbol(TermKeySym sym) {
    switch (sym) {
    case TERMKEY_SYM_UP: return KeyUp;
    case TERMKEY_SYM_DOWN: return KeyDown;
    case TERMKEY_SYM_LEFT: return KeyLeft;
    case TERMKEY_SYM_RIGHT: return KeyRight;
    case TERMKEY_SYM_HOME: case TERMKEY_SYM_FIND: return KeyHome;
    case TERMKEY_SYM_END: case TERMKEY_SYM_SELECT: return KeyEnd;
    case TERMKEY_SYM_PAGEUP: return KeyPgUp;
    case TERMKEY_SYM_PAGEDOWN: return KeyPgDn;
    case TERMKEY_SYM_ENTER: case TERMKEY_SYM_KPENTER: return KeyEnter;
    case TERMKEY_SYM_ESCAPE: return KeyEscape;
    case TERMKEY_SYM_TAB: return KeyTab;
    case TERMKEY_SYM_BACKSPACE: case TERMKEY_SYM_DEL: return KeyBackspace;
    case TERMKEY_SYM_SPACE: return KeySpace;
    default: return 0;
    }
}

TermAction Pan(TermKeySym sym) {
    switch (sym) {
    case TERMKEY_SYM_UP: return ActPanUp;
    case TERMKEY_SYM_DOWN: return ActPanDown;
    case TERMKEY_SYM_LEFT: return ActPanLeft;
    case TERMKEY_SYM_RIGHT: return ActPanRight;
    default: return ActNone;
    }
}

TermAction Mouse(const TermKeyKey &key, const TermLayout &layout, uint16_t &code) {
    TermKeyMouseEvent event;
    int button = 0, line = 0, col = 0;
    if (termkey_interpret_mouse(Keys, &key, &event, &button, &line, &col) != TERMKEY_RES_KEY ||
        event != TERMKEY_MOUSE_PRESS)
        return ActNone;
    if (button == 4 || button == 5) {
        code = button == 4 ? KeyWheelUp : KeyWheelDown;
        return ActKey;
    }
    int x = 0, y = 0;
    // termkey counts lines and columns from 1, as the terminal reports them.
    if (button != 1 || !TermCellToPixel(layout, col - 1, line - 1, x, y)) return ActNone;
    KeyPressAt(x, y);
    code = KeyPointerPress;
    return ActKey;
}

TermAction Translate(const TermKeyKey &key, const TermLayout &layout, uint16_t &code) {
    code = 0;
    switch (key.type) {
    case TERMKEY_TYPE_FUNCTION:
        if (key.code.number == 11 && !key.modifiers) return ActToggleFull;
        code = InputFunctionKey(key.code.number, key.modifiers);
        return code ? ActKey : ActNone;
    case TERMKEY_TYPE_KEYSYM:
        // Shift+arrows (or Ctrl+arrows) pan the full-size view.
        if (key.modifiers & (TERMKEY_KEYMOD_SHIFT | TERMKEY_KEYMOD_CTRL))
            if (TermAction pan = Pan(key.code.sym)) return pan;
        code = KeySymbol(key.code.sym);
        return code ? ActKey : ActNone;
    case TERMKEY_TYPE_UNICODE:
        if (key.modifiers & TERMKEY_KEYMOD_CTRL) return ActNone;
        if (key.code.codepoint == 'm' && (key.modifiers & TERMKEY_KEYMOD_ALT)) code = KeyMenu;
        else if (key.code.codepoint >= 0x20 && key.code.codepoint < 0x7F && !key.modifiers)
            code = KeyCodeForChar(char(key.code.codepoint));
        return code ? ActKey : ActNone;
    case TERMKEY_TYPE_MOUSE: return Mouse(key, layout, code);
    default: return ActNone;
    }
}
}  // namespace

// F1..F10 as they are; Shift+F1 and Alt+F10 with their modifiers or as the numbers terminfo
// gives them (F13 is Shift+F1, F58 Alt+F10). The Menu key reaches a terminal program as the
// CSI 29 ~ of xterm (termkey's F16); F12 and Alt+M stand in for it where it sends nothing.
uint16_t InputFunctionKey(int number, int mods) {
    if ((number == 1 && mods == TERMKEY_KEYMOD_SHIFT) || (number == 13 && !mods)) return KeyShiftF1;
    if ((number == 10 && mods == TERMKEY_KEYMOD_ALT) || (number == 58 && !mods)) return KeyAltF10;
    if ((number == 12 || number == 16) && !mods) return KeyMenu;
    if (number >= 1 && number <= 10 && !mods) return uint16_t(KeyF1 + 0x100 * (number - 1));
    return 0;
}

bool InputOpen(const std::string &typedAlready) {
    if (Keys) return true;
    // The terminal's modes are ours (tty.cpp), so that the signal handlers can put them back.
    Keys = termkey_new(STDIN_FILENO, TERMKEY_FLAG_NOTERMIOS | TERMKEY_FLAG_CONVERTKP |
                                         TERMKEY_FLAG_SPACESYMBOL | TERMKEY_FLAG_EINTR);
    if (!Keys) return false;
    if (!typedAlready.empty()) termkey_push_bytes(Keys, typedAlready.data(), typedAlready.size());
    return true;
}

void InputClose() {
    if (Keys) termkey_destroy(Keys);
    Keys = nullptr;
}

TermAction InputNext(int timeoutMs, const TermLayout &layout, uint16_t &code) {
    for (;;) {
        TermKeyKey key;
        TermKeyResult result = termkey_getkey(Keys, &key);
        if (result == TERMKEY_RES_KEY) {
            TermAction action = Translate(key, layout, code);
            if (action != ActNone) return action;
            continue;
        }
        if (result == TERMKEY_RES_EOF) return ActClosed;
        // Wait for more bytes; a started sequence waits only termkey's short time for its rest.
        int wait = result == TERMKEY_RES_AGAIN ? termkey_get_waittime(Keys) : timeoutMs;
        if (timeoutMs >= 0 && (wait < 0 || wait > timeoutMs)) wait = timeoutMs;
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {TtySignalFd(), POLLIN, 0}};
        int ready = poll(fds, 2, wait);
        if (ready < 0 && errno != EINTR) return ActClosed;
        if (fds[1].revents & POLLIN) return ActNone;  // a redraw is due
        if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            if (termkey_advisereadable(Keys) == TERMKEY_RES_EOF ||
                ((fds[0].revents & (POLLHUP | POLLERR)) && !(fds[0].revents & POLLIN)))
                return ActClosed;
            continue;
        }
        if (ready == 0 && result == TERMKEY_RES_AGAIN) {
            if (termkey_getkey_force(Keys, &key) == TERMKEY_RES_KEY) {
                TermAction action = Translate(key, layout, code);
                if (action != ActNone) return action;
            }
            continue;
        }
        if (ready == 0 || ready < 0) return ActNone;  // the time ran out, or a signal came
    }
}
