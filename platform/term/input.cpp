// Key reading. libtermkey parses the terminal's sequences from its terminfo entry and the
// common CSI forms, and tells a lone Escape from the start of a sequence by a short wait
// (termkey's default, 50 ms). Mouse reports in SGR form ("ESC [ < button ; col ; row M") are
// taken out of the bytes before termkey sees them: Debian's termkey 0.22 returns wrong places
// for them. A press goes through KeyPressAt.
#include "platform/term/input.h"

#include <poll.h>
#include <termkey.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/keys.h"
#include "platform/pal.h"
#include "platform/term/tty.h"

namespace {
TermKey *Keys = nullptr;
std::string Held;  // the start of a mouse report whose end has not come yet

struct MouseReport {
    int button, col, row;  // termkey's numbering: 1 the primary button, 3 the right, 4 and 5 the wheel
};
constexpr int MouseQueueSize = 8;
MouseReport MouseQueue[MouseQueueSize];
int MouseCount = 0;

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

// A report as a key: the wheel steps, the right button the Menu key (so the menu bar needs no
// keyboard), the primary button a press at the pixel under the cell.
TermAction Mouse(const MouseReport &report, const TermLayout &layout, uint16_t &code) {
    if (report.button == 4 || report.button == 5) {
        code = report.button == 4 ? KeyWheelUp : KeyWheelDown;
        return ActKey;
    }
    if (report.button == 3) {
        code = KeyMenu;
        return ActKey;
    }
    int x = 0, y = 0;
    // The terminal counts lines and columns from 1.
    if (report.button != 1 || !TermCellToPixel(layout, report.col - 1, report.row - 1, x, y))
        return ActNone;
    KeyPressAt(x, y);
    code = KeyPointerPress;
    return ActKey;
}

// A whole report's numbers: presses (final M) of the buttons without modifiers or motion.
void TakeReport(const std::string &numbers, char final) {
    int code = 0, col = 0, row = 0;
    if (final != 'M' || std::sscanf(numbers.c_str(), "%d;%d;%d", &code, &col, &row) != 3) return;
    int base = code & ~0x1C;  // without the Shift, Alt and Ctrl bits
    int button = base == 0 ? 1 : base == 2 ? 3 : base == 64 ? 4 : base == 65 ? 5 : 0;
    if (button && MouseCount < MouseQueueSize) MouseQueue[MouseCount++] = {button, col, row};
}

// The bytes held end with what may start a report, "ESC" or "ESC [", and nothing more: kept
// back until the next read shows whether a report follows.
bool HeldStart() { return Held == "\033" || Held == "\033["; }

// New bytes from the terminal: mouse reports to the queue, everything else to termkey.
void Feed(const char *bytes, std::size_t length) {
    Held.append(bytes, length);
    std::size_t plain = 0, at = 0;
    while ((at = Held.find("\033[<", at)) != std::string::npos) {
        std::size_t end = at + 3;
        while (end < Held.size() && (std::isdigit(static_cast<unsigned char>(Held[end])) || Held[end] == ';'))
            ++end;
        if (end == Held.size()) break;  // the rest comes with the next read
        if (at > plain) termkey_push_bytes(Keys, Held.data() + plain, at - plain);
        TakeReport(Held.substr(at + 3, end - at - 3), Held[end]);
        at = plain = end + 1;
    }
    std::size_t keep = at == std::string::npos ? Held.size() : at;
    if (at == std::string::npos) {
        std::size_t start = Held.size() - std::min<std::size_t>(Held.size(), 2);
        if (Held.compare(start, std::string::npos, "\033[") == 0) keep = start;
        else if (!Held.empty() && Held.back() == '\033') keep = Held.size() - 1;
    }
    if (keep > plain) termkey_push_bytes(Keys, Held.data() + plain, keep - plain);
    Held.erase(0, keep);
}

TermAction Translate(const TermKeyKey &key, uint16_t &code) {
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
    Held.clear();
    MouseCount = 0;
    Feed(typedAlready.data(), typedAlready.size());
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
            TermAction action = Translate(key, code);
            if (action != ActNone) return action;
            continue;
        }
        if (MouseCount > 0) {
            MouseReport report = MouseQueue[0];
            std::memmove(MouseQueue, MouseQueue + 1, sizeof(MouseReport) * std::size_t(--MouseCount));
            TermAction action = Mouse(report, layout, code);
            if (action != ActNone) return action;
            continue;
        }
        // Wait for more bytes; a started sequence waits only termkey's short time for its rest.
        bool started = result == TERMKEY_RES_AGAIN || HeldStart();
        int wait = started ? termkey_get_waittime(Keys) : timeoutMs;
        if (timeoutMs >= 0 && (wait < 0 || wait > timeoutMs)) wait = timeoutMs;
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {TtySignalFd(), POLLIN, 0}};
        int ready = poll(fds, 2, wait);
        if (ready < 0 && errno != EINTR) return ActClosed;
        if (ready > 0 && (fds[1].revents & POLLIN)) return ActNone;  // a redraw is due
        if (ready > 0 && fds[0].revents) {
            char bytes[256];
            ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
            if (n > 0) Feed(bytes, std::size_t(n));
            else if (n == 0 || (errno != EINTR && errno != EAGAIN)) return ActClosed;  // hung up
            continue;
        }
        if (ready == 0 && started) {
            // No report came after a held ESC or "ESC [" in that time: it was typed (Escape),
            // and termkey, which has waited as long, takes it as it stands.
            if (result != TERMKEY_RES_AGAIN) {
                termkey_push_bytes(Keys, Held.data(), Held.size());
                Held.clear();
            }
            if (termkey_getkey_force(Keys, &key) == TERMKEY_RES_KEY) {
                TermAction action = Translate(key, code);
                if (action != ActNone) return action;
            }
            continue;
        }
        return ActNone;  // the time ran out, or a signal came
    }
}
