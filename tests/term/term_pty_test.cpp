// kiv-term on a pseudo-terminal that answers its queries as a kitty or a sixel terminal: what it
// sends, decoded, is kiv-headless's screenshot for the same keys, pixel for pixel at its scale;
// and a cursor move costs few bytes.
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/term/layout.h"
#include "tests/headless_run.h"
#include "tests/term/fake_terminal.h"

namespace {
// Keys as xterm sends them with the keypad in application mode.
const std::string Right = "\033OC", Down = "\033OB", F4 = "\033OS", Escape = "\033", F12 = "\033[24~";

// The screen, as the terminal shows it, against a headless screenshot: every terminal pixel of
// the picture is the screen pixel it stands for, and nothing is drawn beside the picture.
void ExpectPicture(const FakeTerminal &terminal, const std::vector<unsigned char> &shot,
                   const TermLayout &layout, int cols, int rows, const char *what) {
    ASSERT_EQ(shot.size(), 16000u) << what;
    int left = layout.originCol * layout.cellWidth, top = layout.originRow * layout.cellHeight;
    int s = layout.scale, wrong = 0, outside = 0;
    for (int py = 0; py < rows * layout.cellHeight; ++py)
        for (int px = 0; px < cols * layout.cellWidth; ++px) {
            int x = (px - left) / s, y = (py - top) / s, shown = terminal.Pixel(px, py);
            if (px < left || py < top || x >= 640 || y >= 200) {
                outside += shown >= 0;
                continue;
            }
            int ink = shot[std::size_t(y * 80 + x / 8)] >> (7 - x % 8) & 1;
            wrong += shown != ink;
        }
    if (wrong && getenv("KIV_TERM_DUMP")) {
        FILE *f = fopen((std::string("/tmp/kiv-term-") + what + ".pgm").c_str(), "wb");
        fprintf(f, "P5\n%d %d\n255\n", cols * layout.cellWidth, rows * layout.cellHeight);
        for (int py = 0; py < rows * layout.cellHeight; ++py)
            for (int px = 0; px < cols * layout.cellWidth; ++px) {
                int v = terminal.Pixel(px, py);
                fputc(v < 0 ? 128 : v ? 0 : 255, f);
            }
        fclose(f);
    }
    EXPECT_EQ(wrong, 0) << what << ": terminal pixels that differ from the screenshot";
    EXPECT_EQ(outside, 0) << what << ": pixels drawn beside the picture";
}

struct PixelCase {
    const char *name;
    std::string answers;  // what the terminal answers to the queries
    int mode;
    bool windowPixels;    // the window size tells the pixels (else only the CSI 16 t answer)
};

void PrintTo(const PixelCase &c, std::ostream *out) { *out << c.name; }

class PixelModes : public testing::TestWithParam<PixelCase> {};

TEST_P(PixelModes, DecodedOutputIsTheHeadlessScreenForTheSameKeys) {
    const PixelCase &c = GetParam();
    // 140 x 32 cells of 10 x 20 pixels: 1400 x 620 pixels above the free bottom row, so the
    // screen goes at scale 2 (1280 x 400), 128 x 20 cells from cell (6, 5).
    FakeTerminalSetUp setUp;
    setUp.cols = 140, setUp.rows = 32, setUp.answers = c.answers, setUp.windowPixels = c.windowPixels;
    FakeTerminal terminal(setUp);
    TermLayout layout;
    TermLayOut(c.mode, setUp.cols, setUp.rows, 10, 20, false, 0, 0, layout);
    ASSERT_EQ(layout.mode, c.mode);
    EXPECT_EQ(layout.scale, 2);
    EXPECT_EQ(layout.originCol, 6);
    EXPECT_EQ(layout.originRow, 5);

    // The terminal's cell (50, 12), 0-based, is centred on screen pixel (222, 75): an element.
    HeadlessRun run = RunHeadless("@shot main Right Right Down F4 @shot window Esc @shot closed "
                                  "Click:222,75 @shot pressed Menu @shot menu Esc Menu @shot menu2 Esc Esc");
    ASSERT_TRUE(terminal.WaitFrame()) << "no first frame";
    ExpectPicture(terminal, run.Shot("main"), layout, setUp.cols, setUp.rows, "main screen");
    ASSERT_TRUE(terminal.Type(Right) && terminal.Type(Right) && terminal.Type(Down) && terminal.Type(F4));
    ExpectPicture(terminal, run.Shot("window"), layout, setUp.cols, setUp.rows, "window");
    ASSERT_TRUE(terminal.Type(Escape));
    ExpectPicture(terminal, run.Shot("closed"), layout, setUp.cols, setUp.rows, "window closed");
    ASSERT_TRUE(terminal.Type("\033[<0;51;13M\033[<0;51;13m"));  // an SGR press and release
    ExpectPicture(terminal, run.Shot("pressed"), layout, setUp.cols, setUp.rows, "pressed");
    ASSERT_TRUE(terminal.Type(F12));
    ExpectPicture(terminal, run.Shot("menu"), layout, setUp.cols, setUp.rows, "menu bar");
    ASSERT_TRUE(terminal.Type(Escape));
    ASSERT_TRUE(terminal.Type("\033[<2;51;13M\033[<2;51;13m"));  // the right button is Menu
    ExpectPicture(terminal, run.Shot("menu2"), layout, setUp.cols, setUp.rows, "menu bar by mouse");
    ASSERT_TRUE(terminal.Type(Escape));
    EXPECT_EQ(terminal.Type(Escape), false);  // the program ends: no frame after this key
    EXPECT_EQ(terminal.Finish(), 0);
    EXPECT_NE(terminal.all.find("Thank you for using KIV."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, PixelModes,
    testing::Values(PixelCase{"kitty", "\033_Gi=31;OK\033\\\033[?62;22c", TermKitty, true},
                    PixelCase{"sixel", "\033[?62;4;22c", TermSixel, true},
                    PixelCase{"sixel_cell_answer", "\033[6;20;10t\033[?63;1;4c", TermSixel, false}),
    [](const testing::TestParamInfo<PixelCase> &info) { return std::string(info.param.name); });
}  // namespace

namespace {
// A cursor move sends only the cells that changed: in braille at 80 x 24 a few hundred bytes
// (the bound the README states), in the pixel modes the rectangles around the old and the new
// cursor and the panel's text.
TEST(TermBytesTest, ACursorMoveSendsOnlyWhatChanged) {
    struct Case {
        const char *mode;
        int cols, rows;
        std::size_t bound;
    } cases[] = {{"braille", 80, 24, 600}, {"blocks", 80, 24, 600}, {"sixel", 140, 32, 40000},
                 {"kitty", 140, 32, 400000}};
    for (const Case &c : cases) {
        FakeTerminalSetUp setUp;
        setUp.cols = c.cols, setUp.rows = c.rows, setUp.arguments = {"--mode", c.mode};
        setUp.answers = "\033[?62;22c";
        FakeTerminal terminal(setUp);
        ASSERT_TRUE(terminal.WaitFrame()) << c.mode;
        std::size_t first = terminal.FrameBytes();
        ASSERT_TRUE(terminal.Type(Right)) << c.mode;
        std::size_t move = terminal.FrameBytes();
        std::printf("%-8s %dx%d: first picture %zu bytes, Right %zu bytes\n", c.mode, c.cols, c.rows,
                    first, move);
        EXPECT_LE(move, c.bound) << c.mode;
        EXPECT_LT(move * 4, first) << c.mode;
    }
}
}  // namespace

namespace {
// Until kiv-term has read the start of a sequence on its own and waits in poll for the rest with
// termkey's short time limit (idle, it waits without one); the rest then goes at once, however
// busy the machine, where a fixed pause could outlast that limit. A start that kiv-term's mouse
// reading holds waits without a limit: after 100 ms it has been read. x86-64 only (system call
// 7); elsewhere, or where /proc does not tell, a pause of 10 ms.
void UntilItWaitsForTheRest(pid_t pid) {
#if defined(__x86_64__)
    bool told = false;
    for (int tries = 0; tries < 100; ++tries) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
        long number = -1;
        std::string fds, count, timeout;
        if (!(in >> number)) break;
        told = true;
        if (number == 7 && in >> fds >> count >> timeout && timeout != "0xffffffff") return;
        usleep(1000);
    }
    if (told) return;
#endif
    usleep(10000);
}

// While a cut report is on its way this process runs before others (real-time priority, where
// the system allows it; elsewhere nothing changes), so that on a loaded machine it is not kept
// from the processor past kiv-term's wait for the rest.
struct RunsFirst {
    int policy = sched_getscheduler(0);
    sched_param old{};
    RunsFirst() {
        sched_getparam(0, &old);
        sched_param first{};
        first.sched_priority = 1;
        sched_setscheduler(0, SCHED_FIFO, &first);
    }
    ~RunsFirst() { sched_setscheduler(0, policy, &old); }
};

// A mouse report can reach kiv-term in two reads (a full input buffer read in pieces, a slow
// link): wherever it is cut, even just after its ESC or its "ESC [", the two pieces are still
// one press at the cell's pixel, not a lost press nor the report's digits typed as keys.
TEST(TermMouseTest, AReportCutAcrossTwoReadsIsStillOnePress) {
    HeadlessRun run = RunHeadless("Click:222,75 @shot pressed Esc Esc");
    const std::string press = "\033[<0;51;13M";
    for (std::size_t cut : {1u, 2u, 3u, 6u}) {
        SCOPED_TRACE(testing::Message() << "cut after " << cut << " bytes");
        FakeTerminalSetUp setUp;
        setUp.cols = 140, setUp.rows = 32, setUp.answers = "\033_Gi=31;OK\033\\\033[?62;22c";
        FakeTerminal terminal(setUp);
        TermLayout layout;
        TermLayOut(TermKitty, setUp.cols, setUp.rows, 10, 20, false, 0, 0, layout);
        ASSERT_TRUE(terminal.WaitFrame());
        {
            RunsFirst first;
            ASSERT_TRUE(terminal.Send(press.substr(0, cut)));
            UntilItWaitsForTheRest(terminal.Pid());  // read on its own, the rest within the wait
            ASSERT_TRUE(terminal.Send(press.substr(cut) + "\033[<0;51;13m"));
        }
        ASSERT_TRUE(terminal.WaitFrame());
        ExpectPicture(terminal, run.Shot("pressed"), layout, setUp.cols, setUp.rows, "pressed");
    }
}
}  // namespace

namespace {
// Nothing is read: the queries go unanswered (300 ms), then the first picture fills the pty and
// kiv-term waits in the middle of writing it (ten seconds at the most).
void WaitUntilThePictureFillsThePty(const FakeTerminal &terminal) {
    int unread = -1;
    for (int tries = 0; tries < 200 && (unread < 1024 || unread != terminal.Unread()); ++tries) {
        unread = terminal.Unread();
        usleep(50000);
    }
}

// A signal that ends kiv-term while a picture is on its way (the terminal reads slowly, here not
// at all) cuts the picture's escape sequence: the restoring bytes first end that sequence and
// the synchronised frame, so that the terminal takes them as commands, not as picture data.
TEST(TermSignalTest, EndedInTheMiddleOfAPictureTheTerminalIsStillPutBack) {
    for (const char *mode : {"kitty", "sixel"}) {
        SCOPED_TRACE(mode);
        FakeTerminalSetUp setUp;
        setUp.cols = 140, setUp.rows = 32, setUp.arguments = {"--mode", mode};
        FakeTerminal terminal(setUp);
        WaitUntilThePictureFillsThePty(terminal);
        kill(terminal.Pid(), SIGTERM);
        EXPECT_EQ(terminal.Finish(), 128 + SIGTERM);
        const std::string &all = terminal.all;
        std::size_t normalScreen = all.rfind("\033[?1049l");
        ASSERT_NE(normalScreen, std::string::npos) << "the normal screen is never asked back";
        const char *start = std::string(mode) == "kitty" ? "\033_G" : "\033P";
        std::size_t picture = all.rfind(start, normalScreen);
        ASSERT_NE(picture, std::string::npos);
        EXPECT_LT(all.find("\033\\", picture), normalScreen) << "the picture's sequence stays open";
        std::size_t frame = all.rfind("\033[?2026h", normalScreen);
        ASSERT_NE(frame, std::string::npos);
        EXPECT_LT(all.find("\033[?2026l", frame), normalScreen)
            << "the synchronised frame stays open";
    }
}

// Ctrl+Z in the middle of a picture gives the shell its screen back: what was left of the
// picture is not sent after it (onto the shell's screen) but drawn again, whole, on return.
TEST(TermSignalTest, StoppedInTheMiddleOfAPictureSendsNoMoreOfItUntilItsReturn) {
    FakeTerminalSetUp setUp;
    setUp.cols = 140, setUp.rows = 32, setUp.arguments = {"--mode", "kitty"};
    FakeTerminal terminal(setUp);
    WaitUntilThePictureFillsThePty(terminal);
    // kiv-term's process group has no shell to stop it for (a terminal's own child): the stop
    // itself does not happen, and the continue comes after the stop is taken (a continue sent
    // with a stop still pending would cancel it).
    kill(terminal.Pid(), SIGTSTP);
    usleep(200000);
    kill(terminal.Pid(), SIGCONT);
    // The ends of the cut frame: the one that puts the terminal back, then the new picture's.
    ASSERT_TRUE(terminal.WaitFrame() && terminal.WaitFrame());
    const std::string &all = terminal.all;
    std::size_t normalScreen = all.find("\033[?1049l");
    ASSERT_NE(normalScreen, std::string::npos) << "the shell's screen is never given back";
    std::size_t again = all.find("\033[?1049h", normalScreen);
    ASSERT_NE(again, std::string::npos) << "kiv-term's screen is not taken back";
    EXPECT_LT(again - normalScreen, 64u) << "the rest of the picture went to the shell's screen";
    std::size_t frame = all.rfind("\033[?2026h");
    EXPECT_GT(frame, again) << "the picture is not drawn again after the return";
}
}  // namespace
