// The terminal's modes and its restoration. The restoring bytes are made once at start, so the
// signal handlers only write them and reset the modes (both safe in a handler), then die of the
// same signal as if it had not been caught.
#include "platform/term/tty.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <curses.h>
#include <term.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {
termios Saved;
volatile sig_atomic_t Active = 0;  // the terminal is in our modes
volatile sig_atomic_t RedrawAsked = 0;
volatile sig_atomic_t Stopped = 0;  // put back for a stop: our modes return before the redraw
bool WriteFailed = false;
int SignalPipe[2] = {-1, -1};
char Restore[256];
int RestoreLength = 0;
bool HaveTerminfo = false;

// The private modes: mouse presses reported in SGR form (1000, 1006). No terminfo entry names
// them, so they are written as the terminals define them.
constexpr char MouseOn[] = "\033[?1000h\033[?1006h";
constexpr char MouseOff[] = "\033[?1006l\033[?1000l";
// A signal can come in the middle of a frame, a picture's escape sequence cut short: the string
// terminator ends that sequence and the frame's end shows what came, so that the terminal takes
// the restoring bytes after them as the commands they are, not as picture data.
constexpr char CutShort[] = "\033\\\033[?2026l";
// The queries: the kitty graphics query for a 1 x 1 image, the cell size in pixels, and the
// primary device attributes, which every terminal answers, last: its answer ends the wait.
constexpr char Queries[] = "\033_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\033\\\033[16t\033[c";

// ours: bytes for our screen, sent only while the terminal is in our modes; a stop that comes in
// the middle leaves the rest unsent (it would land on the shell's screen; the redraw after the
// return sends everything again).
void WriteAll(const char *bytes, std::size_t length, bool ours = false) {
    while (length > 0 && !WriteFailed && !(ours && !Active)) {
        ssize_t n = write(STDOUT_FILENO, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            WriteFailed = true;  // a closed terminal: nothing more to say to it
            return;
        }
        bytes += n, length -= std::size_t(n);
    }
}

void AddRestore(const char *bytes) {
    std::size_t n = std::strlen(bytes);
    if (RestoreLength + n >= sizeof Restore) return;
    std::memcpy(Restore + RestoreLength, bytes, n);
    RestoreLength += int(n);
}

// cut: a signal came, perhaps in the middle of a frame; else the program is between frames.
void RestoreNow(bool cut) {
    if (!Active) return;
    Active = 0;
    std::size_t skip = cut ? 0 : sizeof CutShort - 1;
    WriteAll(Restore + skip, std::size_t(RestoreLength) - skip);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &Saved);
}

void EnterModes() {
    termios raw = Saved;
    // Keys one at a time, unechoed; Ctrl+C, Ctrl+\ and Ctrl+Z keep their signals.
    raw.c_iflag &= ~tcflag_t(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    raw.c_lflag &= ~tcflag_t(ICANON | ECHO | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    Active = 1;
    std::string enter = std::string(TtyCap("smcup")) + TtyCap("civis") + TtyCap("smkx") + MouseOn +
                        TtyCap("clear");
    WriteAll(enter.data(), enter.size());
}

void Ask() {
    RedrawAsked = 1;
    if (SignalPipe[1] >= 0) {
        int saved = errno;
        ssize_t ignored = write(SignalPipe[1], "", 1);
        (void)ignored;
        errno = saved;
    }
}

void OnResize(int) { Ask(); }

void OnFatalSignal(int sig) {
    RestoreNow(true);
    signal(sig, SIG_DFL);
    raise(sig);
}

// Ctrl+Z: the shell gets its screen back while we are stopped, and ours is redrawn after. The
// stop itself is the default action, unblocked here (a handler runs with its signal blocked).
void OnStop(int) {
    int saved = errno;
    if (Active) Stopped = 1;
    RestoreNow(true);
    signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // stopped here until SIGCONT
    sigprocmask(SIG_BLOCK, &stop, nullptr);
    signal(SIGTSTP, OnStop);
    errno = saved;
}

void OnContinue(int) {
    if (Stopped) Ask();
}

void Catch(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

void RestoreAtExit() { RestoreNow(false); }
}  // namespace

const char *TtyCap(const char *name) {
    if (!HaveTerminfo) return "";
    char *value = tigetstr(name);
    return (value && value != reinterpret_cast<char *>(-1)) ? value : "";
}

bool TtyOpen() {
    if (Active) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    int error = 0;
    HaveTerminfo = setupterm(nullptr, STDOUT_FILENO, &error) == OK;
    // cup is the one capability the drawing cannot do without.
    if (!HaveTerminfo || !*TtyCap("cup")) return false;
    if (tcgetattr(STDIN_FILENO, &Saved) != 0) return false;
    if (SignalPipe[0] < 0 && pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    RestoreLength = 0;
    AddRestore(CutShort);
    AddRestore(TtyCap("sgr0"));
    AddRestore(MouseOff);
    AddRestore(TtyCap("rmkx"));
    AddRestore(TtyCap("cnorm"));
    AddRestore(TtyCap("rmcup"));
    static bool handlersSet = false;
    if (!handlersSet) {
        handlersSet = true;
        std::atexit(RestoreAtExit);
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGABRT, SIGFPE})
            Catch(sig, OnFatalSignal);
        Catch(SIGWINCH, OnResize);
        Catch(SIGTSTP, OnStop);
        Catch(SIGCONT, OnContinue);
        signal(SIGPIPE, SIG_IGN);
    }
    WriteFailed = false;
    EnterModes();
    return true;
}

void TtyClose() { RestoreNow(false); }

void TtyWrite(const std::string &bytes) { WriteAll(bytes.data(), bytes.size(), true); }

bool TtySize(int &cols, int &rows, int &pixelWidth, int &pixelHeight) {
    winsize size {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
        return false;
    cols = size.ws_col, rows = size.ws_row;
    pixelWidth = size.ws_xpixel ? size.ws_xpixel / size.ws_col : 0;
    pixelHeight = size.ws_ypixel ? size.ws_ypixel / size.ws_row : 0;
    return true;
}

int TtySignalFd() { return SignalPipe[0]; }

bool TtyTakeRedraw() {
    char drain[64];
    while (read(SignalPipe[0], drain, sizeof drain) > 0) {
    }
    bool asked = RedrawAsked;
    RedrawAsked = 0;
    if (Stopped) {
        Stopped = 0;
        EnterModes();
        asked = true;
    }
    return asked;
}

void TtyAsk(int waitMs, TermAnswers &answers) {
    WriteAll(Queries, sizeof Queries - 1);
    std::string bytes;
    bool complete = false;
    // Bounded: a terminal that answers nothing costs waitMs once, at start.
    for (int waited = 0; !complete && waited < waitMs;) {
        pollfd in{STDIN_FILENO, POLLIN, 0};
        int step = 20;
        int ready = poll(&in, 1, step);
        waited += step;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char chunk[256];
        ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) break;
        bytes.append(chunk, std::size_t(n));
        TtyParseAnswers(bytes, answers, complete);
    }
    TtyParseAnswers(bytes, answers, complete);
}

// Takes the three answers out of bytes and keeps the rest as typed: "ESC _ G ... ; OK ESC \",
// "ESC [ 6 ; height ; width t" and "ESC [ ? ... c" (4 among its numbers: sixels).
void TtyParseAnswers(const std::string &bytes, TermAnswers &answers, bool &complete) {
    answers.typed.clear();
    complete = false;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes.compare(i, 3, "\033_G") == 0) {
            std::size_t end = bytes.find("\033\\", i);
            if (end == std::string::npos) return;  // not all of it yet
            std::string body = bytes.substr(i + 3, end - i - 3);
            if (body.find(";OK") != std::string::npos) answers.kitty = true;
            i = end + 2;
            continue;
        }
        if (bytes.compare(i, 2, "\033[") == 0) {
            std::size_t j = i + 2;
            bool privateMark = j < bytes.size() && bytes[j] == '?';
            if (privateMark) ++j;
            std::size_t start = j;
            while (j < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[j])) || bytes[j] == ';')) ++j;
            if (j == bytes.size()) return;
            char final = bytes[j];
            std::string numbers = bytes.substr(start, j - start);
            if (privateMark && final == 'c') {
                answers.answered = true;
                complete = true;
                std::size_t p = 0;
                while (p <= numbers.size()) {
                    std::size_t q = numbers.find(';', p);
                    if (q == std::string::npos) q = numbers.size();
                    if (numbers.compare(p, q - p, "4") == 0) answers.sixel = true;
                    p = q + 1;
                }
                answers.typed.append(bytes, j + 1, std::string::npos);
                return;
            }
            if (!privateMark && final == 't' && numbers.compare(0, 2, "6;") == 0) {
                int height = 0, width = 0;
                if (std::sscanf(numbers.c_str(), "6;%d;%d", &height, &width) == 2 && height > 0 &&
                    width > 0 && height < 1000 && width < 1000)
                    answers.cellWidth = width, answers.cellHeight = height;
                i = j + 1;
                continue;
            }
        }
        answers.typed += bytes[i++];
    }
}
