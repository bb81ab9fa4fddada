// Bounded child runs: fork, set the limits, exec; a poll loop reaps them and kills the ones
// that outlive their bound. Output goes through files in a scratch folder of the harness.
#include "tests/stress/stress_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

extern char **environ;

namespace {
using Clock = std::chrono::steady_clock;

// A pid of -1, the default and also what a failed fork gives, means there is no process to wait
// for; Reap counts such a child as finished.
struct Child {
    pid_t pid = -1;
    Clock::time_point deadline;
    std::string outPath, errPath;
    bool killed = false;
};

// Everything the child does between fork and exec uses only async-signal-safe calls.
[[noreturn]] void ExecChild(const BoundedOptions &options, char *const *argv, char *const *envp,
                            const char *outPath, const char *errPath) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Failed set-up exits with 126 and a failed exec with 127, so in BoundedRun both look like
    // ordinary exit statuses.
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0), dup2(out, 1), dup2(err, 2);
    // The output files are opened before this, so a relative outputFile is resolved against the
    // harness's own folder, while a relative program path is resolved against options.folder.
    if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(126);
    execve(argv[0], argv, envp);
    _exit(127);
}

// Builds every string and pointer array before the fork, because allocating memory is not
// async-signal-safe and the child may not do it. The argv and envp entries point into words,
// variables and environ, so those must not grow or go away once the pointers are taken.
Child StartChild(const BoundedOptions &options, const std::string &scratch, int number) {
    Child child;
    child.errPath = scratch + "/err-" + std::to_string(number);
    child.outPath = options.outputFile.empty() ? scratch + "/out-" + std::to_string(number)
                                               : options.outputFile;
    std::vector<std::string> words = {options.program.empty() ? KIV_HEADLESS : options.program};
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables(options.environment);
    std::vector<char *> envp;
    for (char **entry = environ; *entry != nullptr; ++entry)
        envp.push_back(*entry);
    for (std::string &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    // Taken before the fork, so the bound includes the start of the program; going through double
    // keeps fractions, so 0.5 becomes 500 ms.
    child.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(options.seconds));
    child.pid = fork();
    if (child.pid == 0)
        ExecChild(options, argv.data(), envp.data(), child.outPath.c_str(), child.errPath.c_str());
    return child;
}

// Waits without blocking; kills the child at its deadline. True once the child is reaped.
bool Reap(Child &child, BoundedRun &run) {
    // The fork failed: the run keeps its defaults and is described as "exit -1".
    if (child.pid < 0) return true;
    int status = 0;
    pid_t done = waitpid(child.pid, &status, WNOHANG);
    // Zero means still running. After the kill this still returns false; a later pass collects the
    // body, and the killed flag stops a second signal.
    if (done == 0) {
        if (!child.killed && Clock::now() > child.deadline) {
            kill(child.pid, SIGKILL);
            child.killed = true;
        }
        return false;
    }
    // The harness's own kill decides this, not the signal: a child that dies of a SIGKILL from
    // elsewhere has signal 9 and timedOut false.
    run.timedOut = child.killed;
    if (done == child.pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (done == child.pid && WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return true;
}
}  // namespace

std::string BoundedRun::Describe() const {
    // The time-out is tested first because a run killed at its bound normally has signal set as
    // well.
    std::string what = timedOut      ? "timed out"
                       : signal != 0 ? "signal " + std::to_string(signal)
                                     : "exit " + std::to_string(status);
    return what + (err.empty() ? "" : ", standard error: " + err);
}

// Each pass starts children while there is room, then gives every unfinished one a non-blocking
// Reap. Everything about run i sits at index i, which keeps the results in input order whatever
// ends first. With five runs and parallel 2, runs 0 and 1 start, and run 2 starts on the pass
// after either ends.
std::vector<BoundedRun> RunAllBounded(const std::vector<BoundedOptions> &runs, int parallel) {
    // hardware_concurrency may return 0 when it cannot tell; without the 1 no child would ever
    // start and the loop would not end.
    if (parallel <= 0) parallel = std::max(1u, std::thread::hardware_concurrency());
    ScratchFolder scratch;
    std::vector<BoundedRun> results(runs.size());
    std::vector<Child> children(runs.size());
    std::vector<bool> finished(runs.size(), false);
    std::size_t next = 0, running = 0, done = 0;
    while (done < runs.size()) {
        while (running < std::size_t(parallel) && next < runs.size()) {
            children[next] = StartChild(runs[next], scratch.path, int(next));
            ++next, ++running;
        }
        bool progress = false;
        for (std::size_t i = 0; i < next; ++i) {
            if (finished[i] || !Reap(children[i], results[i])) continue;
            finished[i] = true, progress = true;
            --running, ++done;
            // Read only after the child is reaped, when it can write no more. The captured files
            // are then deleted, while a caller's outputFile stays.
            if (runs[i].outputFile.empty()) results[i].out = ReadWholeFile(children[i].outPath);
            results[i].err = ReadWholeFile(children[i].errPath);
            unlink(children[i].errPath.c_str());
            if (runs[i].outputFile.empty()) unlink(children[i].outPath.c_str());
        }
        // Sleeps only when no child ended, so a freed place is filled at once and waiting does not
        // spin.
        if (!progress) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return results;
}

BoundedRun RunBounded(const BoundedOptions &options) { return RunAllBounded({options}, 1)[0]; }

ScratchFolder::ScratchFolder() {
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kiv-stress-XXXXXX";
    // mkdtemp writes the final name over the X's in pattern and creates the folder for its owner
    // alone (0700). On failure path stays empty, and the destructor then removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
}

ScratchFolder::~ScratchFolder() {
    if (path.empty() || std::getenv("KIV_KEEP_RUNS")) return;
    std::error_code ignored;
    // A test may have taken the owner's rights off the folder, and without them its entries could
    // not be removed. Errors are dropped, as a destructor must not throw them.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path, ignored);
}

std::string ReadWholeFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::string &path, const std::string &bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so a child started
    // next sees all the bytes.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> FolderListing(const std::string &path) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto &item : std::filesystem::directory_iterator(path, error)) {
        // symlink_status does not follow links, so a link to a folder gets no '/'.
        bool folder = item.symlink_status().type() == std::filesystem::file_type::directory;
        names.push_back(item.path().filename().string() + (folder ? "/" : ""));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ThirteenLineSave(const std::vector<int> &values) {
    static const char *const Keys[] = {"DLINE1", "DLINE2", "LINE1", "LINE2", "LINE3", "LINE4",
                                       "LINE5",  "LINE6",  "LINE7", "LINE8", "LINE9"};
    std::string text = "[Dlines]\r\n";
    // Values beyond the eleventh are ignored and fewer give a shorter text. {2, 5, 0, 0, 17, ...}
    // gives DLINE1=2 and DLINE2=5, then the second heading, then LINE1=0, LINE2=0 and LINE3=17.
    for (std::size_t i = 0; i < 11 && i < values.size(); ++i) {
        if (i == 2) text += "[Dcard]\r\n";
        text += std::string(Keys[i]) + "=" + std::to_string(values[i]) + "\r\n";
    }
    return text;
}

bool IsThirteenLineSave(const std::string &bytes) {
    static const std::regex Save(
        "\\[Dlines\\]\r\nDLINE1=(-?[0-9]+)\r\nDLINE2=(-?[0-9]+)\r\n\\[Dcard\\]\r\n"
        "LINE1=(-?[0-9]+)\r\nLINE2=(-?[0-9]+)\r\nLINE3=(-?[0-9]+)\r\nLINE4=(-?[0-9]+)\r\n"
        "LINE5=(-?[0-9]+)\r\nLINE6=(-?[0-9]+)\r\nLINE7=(-?[0-9]+)\r\nLINE8=(-?[0-9]+)\r\n"
        "LINE9=(-?[0-9]+)\r\n");
    std::smatch match;
    if (!std::regex_match(bytes, match, Save)) return false;
    std::vector<int> values;
    for (std::size_t i = 1; i < match.size(); ++i) {
        long value = std::strtol(match[i].str().c_str(), nullptr, 10);
        // strtol stops at the limits of long on overflow, so an endless row of digits is refused
        // here too.
        if (value < -32768 || value > 32767) return false;
        values.push_back(int(value));
    }
    return ThirteenLineSave(values) == bytes;  // no leading zeros, no "-0"
}

// The second test is nested because a compiler without __has_feature could not parse its call in
// the same condition.
double SlowdownFactor() {
#if defined(__SANITIZE_ADDRESS__)
    return 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 5;
#endif
#endif
    return 1;
}

// Every file under the folder (links as their target paths), so any change shows.
std::vector<std::string> Snapshot(const std::string &root) {
    namespace fs = std::filesystem;
    std::vector<std::string> lines;
    std::error_code error;
    // The iterator does not enter linked folders, so a loop of links cannot trap it.
    for (auto it = fs::recursive_directory_iterator(root, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Root must have no trailing slash, so that names keep their leading one: under /tmp/a,
        // /tmp/a/run/KIV.CFG becomes /run/KIV.CFG.
        std::string name = it->path().string().substr(root.size());
        // Links are tested first because is_regular_file follows them and would list the target's
        // bytes instead of the link.
        if (it->is_symlink()) {
            lines.push_back(name + " -> " + fs::read_symlink(it->path()).string());
        } else if (it->is_regular_file()) {
            lines.push_back(name + " = " + ReadWholeFile(it->path().string()));
        } else {
            lines.push_back(name + " /");
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}
