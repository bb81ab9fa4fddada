// kiv-headless: runs the program on the platform with a key script instead of a keyboard,
// writing a call trace and screenshots on request. Bad options end the run with status 2.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "app/app.h"
#include "platform/headless/headless.h"
#include "platform/memory.h"
#include "platform/trace.h"

namespace {
const char Usage[] =
    "usage: kiv-headless [options]\n"
    "Runs KIV with keys from a script instead of the keyboard.\n"
    "  --keys TEXT        the key script, as one argument\n"
    "  --keys-file FILE   the key script from FILE ('-': standard input)\n"
    "                     (with neither, the script is read from standard input)\n"
    "  --trace FILE       write the call trace to FILE\n"
    "  --shots DIR        folder for @shot screenshots and @text files (default: the current\n"
    "                     directory)\n"
    "  --no-graphics      behave as a machine without the palmtop graphics service\n"
    "  --heap BYTES       the platform's memory budget in bytes\n"
    "  --help             this text\n"
    "Key script: tokens separated by white space; '#' starts a comment to the end of the line.\n"
    "  F1..F10 S-F1 A-F10 Menu Up Down Left Right Home End PgUp PgDn Enter Esc Space Tab\n"
    "  Backspace, a single printable character, 0xHHHH, '@shot NAME' for a screenshot\n"
    "  (NAME.pbm, NAME.png) and '@text NAME' for the screen's text (NAME.txt), written at the\n"
    "  next key wait or at the exit.\n"
    "  Click:X,Y presses the pointer at screen pixel (X, Y), 0 <= X < 640, 0 <= Y < 200;\n"
    "  WheelUp and WheelDown turn the wheel one step.\n"
    "Call trace: one line per platform call of the program. A press that reaches the program\n"
    "  is 'GetKey = 65024'; where the program asks for its place (the main screen and the\n"
    "  calculator), the line 'GetPointerPlace = X Y' follows with the press's screen pixel.\n"
    "The screen's text, UTF-8, one line per text in reading order: for each window, topmost\n"
    "  first, 'window TITLE' and its lines; then 'screen' and the lines of the screen around\n"
    "  the windows; then 'keys' and the key labels ('F1 Help'). A line is '> ' for a\n"
    "  highlighted row of a menu or list, '  ' otherwise, then the text; texts touching on one\n"
    "  row (a formula) make one line; the table picture's words (the element under the cursor,\n"
    "  a highlighted group) come first among the screen's lines; a text under a window above\n"
    "  it is not read.\n";

[[noreturn]] void Refuse(const std::string &message) {
    std::fprintf(stderr, "kiv-headless: %s\n", message.c_str());
    std::exit(2);
}

// The whole of an open file; false on a read error (a folder, a closed descriptor).
bool ReadAll(int fd, std::string &text) {
    char chunk[4096];
    for (;;) {
        ssize_t count = read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        text.append(chunk, std::size_t(count));
    }
}

std::string ReadScriptFile(const std::string &path) {
    std::string text;
    if (path == "-") {
        if (!ReadAll(0, text))
            Refuse(std::string("cannot read the key script from standard input: ") +
                   std::strerror(errno));
        return text;
    }
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        Refuse("cannot read key file '" + path + "'");
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Refuse("cannot read key file '" + path + "': " + std::strerror(errno));
    bool read = ReadAll(fd, text);
    close(fd);
    if (!read) Refuse("cannot read key file '" + path + "'");
    return text;
}

std::size_t ParseBytes(const std::string &text) {
    if (text.empty() || text.size() > 15 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        Refuse("bad value for --heap: '" + text + "' (a number of bytes)");
    return std::size_t(std::stoull(text));
}

std::string TraceName;

// A trace cut short (a full disk) makes the run's status 4, whatever it would have been.
void AtExit() {
    HeadlessFinish();
    TraceFlush();
    if (!TraceFailed()) return;
    std::fprintf(stderr, "kiv-headless: cannot write trace file '%s' completely\n",
                 TraceName.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(4);
}
}  // namespace

int main(int argc, char **argv) {
    std::string keys, keysFile, traceFile, shots;
    bool haveKeys = false, haveKeysFile = false, haveTrace = false, noGraphics = false;
    std::size_t heap = PalDefaultBudget;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Refuse("missing value for " + option);
            return argv[++i];
        };
        // The last of --keys and --keys-file counts.
        if (option == "--keys") keys = value(), haveKeys = true, haveKeysFile = false;
        else if (option == "--keys-file") keysFile = value(), haveKeysFile = true, haveKeys = false;
        else if (option == "--trace") traceFile = value(), haveTrace = true;
        else if (option == "--shots") shots = value();
        else if (option == "--no-graphics") noGraphics = true;
        else if (option == "--heap") heap = ParseBytes(value());
        else if (option == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else Refuse("unknown option '" + option + "' (see --help)");
    }
    std::string script = haveKeys ? keys : ReadScriptFile(haveKeysFile ? keysFile : "-");
    std::vector<ScriptItem> items;
    std::string error;
    if (!ParseKeyScript(script, items, error)) Refuse(error);
    if (!shots.empty()) {
        struct stat info;
        if (stat(shots.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            Refuse("shots folder '" + shots + "' is not a folder");
    }
    if (haveTrace) {
        if (traceFile.empty()) Refuse("empty file name for --trace");
        std::FILE *trace = std::fopen(traceFile.c_str(), "w");
        if (!trace) Refuse("cannot write trace file '" + traceFile + "': " + std::strerror(errno));
        TraceSetFile(trace);
        TraceName = traceFile;
    }
    PalSetBudget(heap);
    HeadlessSetUp(std::move(items), shots, noGraphics);
    std::atexit(AtExit);
    KivMain();
    return 0;
}
