// kiv-term-figures: the README's figures for kiv-term, measured on a pseudo-terminal that answers
// as a sixel or kitty terminal would: bytes sent per key, instructions per key (callgrind, with
// --callgrind), and the time from start to the first picture (wall clock, the median of five).
//   kiv-term-figures [--callgrind]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/term/fake_terminal.h"

namespace {
const std::string Right = "\033OC", F4 = "\033OS", Escape = "\033";

struct Mode {
    const char *name;
    int cols, rows;
};
const Mode Modes[] = {{"braille", 80, 24}, {"blocks", 80, 24}, {"sixel", 140, 32}, {"kitty", 140, 32}};

FakeTerminalSetUp SetUp(const Mode &mode) {
    FakeTerminalSetUp setUp;
    setUp.cols = mode.cols, setUp.rows = mode.rows;
    setUp.arguments = {"--mode", mode.name};
    // This reply does not list attribute 4, the one that announces sixel, so the picture mode
    // comes from --mode and not from the answers.
    setUp.answers = "\033[?62;22c";
    return setUp;
}

// Seconds on a clock that setting the system time does not move, so only the difference of two
// calls means anything.
double Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Counts a whole run, start and exit included, with the given number of Right keys; the caller
// subtracts two runs to get the cost of a key. Returns -1 when the profile has no total.
long long Instructions(const Mode &mode, int rights) {
    FakeTerminalSetUp setUp = SetUp(mode);
    setUp.prefix = {"valgrind", "--tool=callgrind", "--callgrind-out-file=cg.out", "--log-file=cg.log"};
    FakeTerminal terminal(setUp);
    terminal.WaitFrame();
    for (int i = 0; i < rights; ++i) terminal.Type(Right);
    terminal.Type(Escape);
    terminal.Finish();
    // Callgrind writes its totals when the program exits, so this must follow Finish, and the
    // terminal must still exist because its folder goes with it.
    std::ifstream in(terminal.Folder() + "/cg.out");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0) return std::atoll(line.c_str() + line.find(' ') + 1);
    return -1;
}
}  // namespace

int main(int argc, char **argv) {
    bool callgrind = argc > 1 && std::strcmp(argv[1], "--callgrind") == 0;
    std::printf("%-8s %-7s %12s %10s %10s %10s %12s", "mode", "cells", "first (B)", "Right (B)",
                "F4 (B)", "Esc (B)", "start (ms)");
    std::printf(callgrind ? " %14s %14s\n" : "\n", "start (instr)", "Right (instr)");
    for (const Mode &mode : Modes) {
        std::size_t first = 0, right = 0, window = 0, close = 0;
        double times[5];
        // Each round starts a new process; the times are kept for the median, while the byte
        // counts left at the end are those of the fifth round.
        for (double &t : times) {
            double start = Now();
            FakeTerminal terminal(SetUp(mode));
            terminal.WaitFrame();
            t = (Now() - start) * 1000;
            first = terminal.FrameBytes();
            std::size_t total = 0;
            for (int i = 0; i < 20; ++i) terminal.Type(Right), total += terminal.FrameBytes();
            right = total / 20;
            terminal.Type(F4), window = terminal.FrameBytes();
            terminal.Type(Escape), close = terminal.FrameBytes();
        }
        std::sort(times, times + 5);
        std::printf("%-8s %3dx%-3d %12zu %10zu %10zu %10zu %12.1f", mode.name, mode.cols, mode.rows, first,
                    right, window, close, times[2]);
        if (callgrind) {
            // Start and exit cost cancel out: 100,000,000 without keys and 105,000,000 with 50
            // give 100,000 a key.
            long long base = Instructions(mode, 0), moves = Instructions(mode, 50);
            std::printf(" %14lld %14lld", base, (moves - base) / 50);
        }
        std::printf("\n");
    }
    return 0;
}
