// Runs the real kiv-headless binary from a test, in a fresh folder of its own, and gives back
// what the run left: exit status, standard output and error, the trace and the screenshots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/pal.h"

constexpr std::size_t ShotBytes = ScreenBytes;  // a screenshot's rows of bits

struct HeadlessRun {
    int status = -1;     // exit status, or -1 when the runner died from a signal
    std::string out;     // standard output
    std::string err;     // standard error
    std::string trace;   // the call trace
    std::string folder;  // the run's folder: current directory, shots, KIV.CFG
    std::vector<std::string> TraceLines() const;
    // The screenshot NAME.pbm as its rows of bits (empty when it is missing or malformed).
    std::vector<unsigned char> Shot(const std::string &name) const;
    std::string File(const std::string &name) const;  // a file of the run's folder, "" if none
    std::shared_ptr<void>
        cleanup;  // removes the folder with the last copy (KIV_KEEP_RUNS=1 keeps it)
};

struct HeadlessOptions {
    std::vector<std::string> arguments;  // further options, e.g. {"--heap", "1000"}
    bool withConfig = false;
    std::string config;                  // KIV.CFG written into the folder before the run
    bool traced = true;                  // pass --trace
    std::string input = "/dev/null";     // standard input; "" leaves it closed
};

// keys is the key script, given with --keys.
HeadlessRun RunHeadless(const std::string &keys, const HeadlessOptions &options = {});

// Whether the screenshot has ink at the pixel.
bool ShotInk(const std::vector<unsigned char> &shot, int x, int y);

// A text as the trace writes it: in double quotes, `"` and `\` escaped, other bytes as \xHH.
std::string TraceQuote(const std::string &text);

// Every run of `count` lines that starts with a line beginning with `first`, in trace order:
// each opening of a window whose calls start so.
std::vector<std::vector<std::string>> TraceRuns(const std::vector<std::string> &lines,
                                                const std::string &first, std::size_t count);

// The trace lines from the first line that starts with `from`, up to (not including) the first
// later line that starts with `to` (or to the end when `to` is empty).
std::vector<std::string> TraceSlice(const std::vector<std::string> &lines, const std::string &from,
                                    const std::string &to = "");
