// The terminal front end: the 640 x 200 screen in the terminal kiv-term runs in, drawn in the
// best form the terminal says it has (kitty images, sixels, braille or block characters), sent
// only where it changed; keys from libtermkey, mouse presses from their reports (input.cpp).
// Waits sleep in poll, so an idle program uses no CPU and sends nothing.
#include <time.h>

#include <clocale>
#include <csignal>
#include <cstring>
#include <langinfo.h>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/pal.h"
#include "platform/term/input.h"
#include "platform/term/picture.h"
#include "platform/term/term.h"
#include "platform/term/tty.h"

namespace {
// Synchronised output: terminals that know the mode show a frame whole, the rest ignore it; the
// tests read the frame's end as the sign that a key has been drawn.
constexpr char FrameBegin[] = "\033[?2026h";
constexpr char FrameEnd[] = "\033[?2026l";
constexpr int AnswerWaitMs = 300;  // how long a terminal may take to answer the queries

TermOptions Options;
TermAnswers Answers;
TermLayout Layout;
bool Open = false;
bool Full = false;
int PanX = 0, PanY = 0;
std::string Out;

int BestMode() {
    if (Options.mode != TermAuto) return Options.mode;
    if (Answers.kitty) return TermKitty;
    if (Answers.sixel) return TermSixel;
    const char *charset = nl_langinfo(CODESET);
    return (charset && std::strcmp(charset, "UTF-8") == 0) ? TermBraille : TermAscii;
}

void LayOut() {
    int cols = 80, rows = 24, pixelWidth = 0, pixelHeight = 0;
    TtySize(cols, rows, pixelWidth, pixelHeight);
    if (Answers.cellWidth) pixelWidth = Answers.cellWidth, pixelHeight = Answers.cellHeight;
    TermLayOut(BestMode(), cols, rows, pixelWidth, pixelHeight, Full, PanX, PanY, Layout);
    PanX = Layout.viewX, PanY = Layout.viewY;
    PictureSetUp(Layout);
}

// One write a frame, made in one buffer kept from frame to frame: in the character modes a key
// allocates nothing.
void Show(ScreenBits screen) {
    Out.assign(FrameBegin);
    PictureShow(screen, Out);
    if (Out.size() == sizeof FrameBegin - 1) return;  // nothing changed: nothing sent
    Out += FrameEnd;
    TtyWrite(Out);
}

// A resize, a return from a stop, a change of view: a clean screen and all of the picture.
void Redraw(ScreenBits screen) {
    TtyWrite(TtyCap("clear"));
    LayOut();
    Show(screen);
}

void PanBy(TermAction action, ScreenBits screen) {
    if (!Layout.full) return;
    int stepX = Layout.viewWidth / 2, stepY = Layout.viewHeight / 2;
    if (action == ActPanLeft) PanX -= stepX;
    if (action == ActPanRight) PanX += stepX;
    if (action == ActPanUp) PanY -= stepY;
    if (action == ActPanDown) PanY += stepY;
    Redraw(screen);
}

// The terminal is gone (its window closed, the connection lost): end as a hang-up does.
[[noreturn]] void Closed() {
    TtyClose();
    signal(SIGHUP, SIG_DFL);
    raise(SIGHUP);
    _exit(129);
}

// One key, or 0 when timeoutMs passed first; the front end's own keys are handled here.
uint16_t NextKey(ScreenBits screen, int timeoutMs) {
    uint16_t code = 0;
    TermAction action = InputNext(timeoutMs, Layout, code);
    if (TtyTakeRedraw()) Redraw(screen);
    switch (action) {
    case ActKey: return code;
    case ActClosed: Closed();
    case ActToggleFull:
        if (!TermPixelMode(Layout.mode)) Full = !Full, Redraw(screen);
        return 0;
    case ActNone: return 0;
    default: PanBy(action, screen); return 0;
    }
}

long long NowMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}
}  // namespace

void TermSetOptions(const TermOptions &options) { Options = options; }

bool BackendOpen() {
    if (Open) return true;
    std::setlocale(LC_CTYPE, "");
    if (!TtyOpen()) return false;
    Answers = TermAnswers{};
    TtyAsk(AnswerWaitMs, Answers);
    TtyWrite(TtyCap("clear"));  // whatever a terminal printed of a query it did not know
    if (!InputOpen(Answers.typed)) {
        TtyClose();
        return false;
    }
    LayOut();
    Open = true;
    return true;
}

void BackendClose() {
    if (!Open) return;
    Open = false;
    InputClose();
    PictureClose();
    TtyClose();
}

uint16_t BackendWaitKey(ScreenBits screen) {
    Show(screen);
    for (;;) {
        if (uint16_t code = NextKey(screen, -1)) return code;
    }
}

void BackendDelay(ScreenBits screen, int milliseconds) {
    Show(screen);
    long long end = NowMs() + (milliseconds > 0 ? milliseconds : 0);
    for (;;) {
        long long left = end - NowMs();
        if (left <= 0) return;
        // Keys typed meanwhile wait in the platform's queue for the next key read.
        if (uint16_t code = NextKey(screen, int(left))) KeyPush(code);
    }
}
