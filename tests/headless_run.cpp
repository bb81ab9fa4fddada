// Test helper: spawns kiv-headless with its output captured in files of a fresh folder.
#include "tests/headless_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

// Plays a key script in a child process and turns what it left on disk into strings the tests can
// compare. RunHeadless prepares the folder and command line, starts the program through a shell
// and waits for its end before it reads the output files. Shot and File go back to the disk later,
// so they need the folder, which the result's cleanup handle removes with its last copy. The trace
// helpers work only on lines already in memory.
extern char **environ;

namespace {
// A file that cannot be opened gives "", the same as an empty one.
std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string MakeFolder() {
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kiv-test-XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable, zero-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) return "";
    return name.data();
}
}  // namespace

std::vector<std::string> HeadlessRun::TraceLines() const {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<unsigned char> HeadlessRun::Shot(const std::string &name) const {
    std::string data = ReadFile(folder + "/" + name + ".pbm");
    const std::string head = "P4\n640 200\n";
    if (data.size() != head.size() + ShotBytes || data.compare(0, head.size(), head) != 0)
        return {};
    return std::vector<unsigned char>(data.begin() + long(head.size()), data.end());
}

bool ShotInk(const std::vector<unsigned char> &shot, int x, int y) {
    // The leftmost pixel is the highest bit: x = 10 lies in byte 1, shifted right by 7 - 2 = 5.
    // The caller must pass a non-empty shot and a pixel inside it.
    return (shot[std::size_t(y) * ScreenRowBytes + std::size_t(x) / 8] >> (7 - x % 8) & 1) != 0;
}

std::string HeadlessRun::File(const std::string &name) const {
    return ReadFile(folder + "/" + name);
}

HeadlessRun RunHeadless(const std::string &keys, const HeadlessOptions &options) {
    HeadlessRun run;
    run.folder = MakeFolder();
    if (!std::getenv("KIV_KEEP_RUNS")) {
        std::string folder = run.folder;
        // A shared_ptr runs its deleter even for a null pointer. The lambda keeps its own copy of
        // the path, and the error_code overload reports a failed removal without throwing.
        run.cleanup = std::shared_ptr<void>(nullptr, [folder](void *) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program starts.
    if (options.withConfig)
        std::ofstream(run.folder + "/KIV.CFG", std::ios::binary) << options.config;
    std::vector<std::string> words = {KIV_HEADLESS, "--keys", keys, "--shots", run.folder};
    if (options.traced) words.insert(words.end(), {"--trace", run.folder + "/trace.txt"});
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char *> argv;
    // argv points into the strings of words, so words must not change from here on.
    for (std::string &word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.input.empty()) {
        posix_spawn_file_actions_addclose(&actions, 0);
    } else {
        // Opened before the shell's cd, so a relative path counts from the test's own directory.
        posix_spawn_file_actions_addopen(&actions, 0, options.input.c_str(), O_RDONLY, 0);
    }
    std::string out = run.folder + "/stdout.txt", err = run.folder + "/stderr.txt";
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The run's current directory is its folder, where KIV.CFG is read and written.
    pid_t pid = 0;
    // The folder arrives as $0 and the command as $@. With exec the program replaces the shell, so
    // the status waited for is its own.
    std::string script = "cd \"$0\" && exec \"$@\"";
    std::vector<char *> shell = {const_cast<char *>("/bin/sh"), const_cast<char *>("-c"),
                                 script.data(), run.folder.data()};
    // This also copies argv's final null, which ends the shell's list.
    for (char *word : argv) shell.push_back(word);
    if (posix_spawn(&pid, "/bin/sh", &actions, nullptr, shell.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    run.trace = ReadFile(run.folder + "/trace.txt");
    return run;
}

std::vector<std::string> TraceSlice(const std::vector<std::string> &lines, const std::string &from,
                                    const std::string &to) {
    std::vector<std::string> slice;
    bool inside = false;
    for (const std::string &line : lines) {
        // The starting line is never tested against `to`, so both prefixes may be the same.
        if (!inside && line.rfind(from, 0) == 0) inside = true;
        else if (inside && !to.empty() && line.rfind(to, 0) == 0) break;
        if (inside) slice.push_back(line);
    }
    return slice;
}

std::string TraceQuote(const std::string &text) {
    std::string quoted = "\"";
    // Unsigned, so that byte 0xF8 becomes \xF8 and is not sign-extended.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += char(c);
        } else if (c >= 0x20 && c <= 0x7E) {
            quoted += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            quoted += hex;
        }
    }
    return quoted + "\"";
}

std::vector<std::vector<std::string>> TraceRuns(const std::vector<std::string> &lines,
                                                const std::string &first, std::size_t count) {
    std::vector<std::vector<std::string>> runs;
    // A run cut short by the end of the trace is left out; runs may overlap.
    for (std::size_t i = 0; i + count <= lines.size(); ++i)
        if (lines[i].rfind(first, 0) == 0)
            runs.emplace_back(lines.begin() + long(i), lines.begin() + long(i + count));
    return runs;
}
