// Runs kiv-headless (or the test-only allocation runner) as a child process with a time bound,
// in a folder the caller chooses, several at once when asked; plus the folder and file helpers
// the stress tests share.
#pragma once

#include <string>
#include <vector>

struct BoundedRun {
    int status = -1;        // exit status; -1 when a signal ended the run or it did not start
    int signal = 0;         // the signal that ended it, 0 if none
    bool timedOut = false;  // killed at the time bound
    std::string out;        // standard output (empty when it went to outputFile)
    std::string err;        // standard error
    std::string Describe() const;  // "exit 0", "signal 11", "timed out" and standard error
};

struct BoundedOptions {
    std::string program;  // default: the kiv-headless under test
    std::vector<std::string> arguments;
    std::string folder;                    // the run's current directory (KIV.CFG lives there)
    double seconds = 60;                   // killed after this long
    std::string outputFile;                // standard output goes here instead of being captured
    std::vector<std::string> environment;  // further NAME=VALUE entries
};

BoundedRun RunBounded(const BoundedOptions &options);
// Runs them all, at most `parallel` at a time (0: one per processor); results in input order.
std::vector<BoundedRun> RunAllBounded(const std::vector<BoundedOptions> &runs, int parallel = 0);

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it when this goes.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    std::string path;
};

std::string ReadWholeFile(const std::string &path);  // "" when it cannot be read
void WriteWholeFile(const std::string &path, const std::string &bytes);
// The names in a folder, sorted, each with a '/' after it when it is a folder.
std::vector<std::string> FolderListing(const std::string &path);

// Two saves: the display lines (Atomic Weight, Density), then the data card (line 3 Typical Use,
// previewed first); then the all-data window, to show the program goes on, and Escape. From an
// empty KIV.CFG the file is then a save of TwoSavesValues.
inline constexpr char TwoSavesScript[] =
    "F9 Enter Down Down Enter Down Down Down Down Down Enter "
    "F9 Down Enter F3 Up Enter F10 Esc Esc F4 Esc Esc";
inline const std::vector<int> TwoSavesValues = {2, 5, 0, 0, 17, 0, 0, 0, 0, 0, 0};

// Every name under root, sorted: "/name = bytes" for a file, "/name -> target" for a link,
// "/name /" for anything else, so any change shows.
std::vector<std::string> Snapshot(const std::string &root);

// The settings file exactly as a save writes it: thirteen lines of the eleven values.
std::string ThirteenLineSave(const std::vector<int> &values);
// True when the bytes are a complete save of some eleven 16-bit values.
bool IsThirteenLineSave(const std::string &bytes);

// Runs of the sanitizer build take several times longer; time bounds are scaled by this.
double SlowdownFactor();
