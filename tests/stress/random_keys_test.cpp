// Random keys: long seeded sequences of every key code the program and the runner know, presses
// anywhere on the screen and wheel steps, and random others, sent through kiv-headless into
// every window and tool. No run may crash, hang, leak (LeakSanitizer in the sanitizer build; a
// tight memory budget in every build) or fail to come back: each sequence ends with Escapes, and
// the screen the program leaves at its exit must show the table picture exactly as a run that
// quits at once leaves it.
//   KIV_SOAK_KEYS=N      random keys in all (default 4000)
//   KIV_SOAK_RUN_KEYS=N  random keys per run (default 400)
//   KIV_SOAK_SEED=N      the first run's seed (default 1); run i uses seed + i
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/stress/stress_run.h"

namespace {
// Far above what any state of the program needs (the whole tour peaks near 22 KB), far below
// the normal budget: memory that is not given back runs out here long before a run ends.
constexpr const char *SoakBudget = "65536";
constexpr int TailEscapes = 12;  // deeper than any nesting of windows, lists and menus

// The table picture's area of the screen, both corners included.
constexpr int PictureLeft = 50, PictureRight = 590, PictureTop = 5, PictureBottom = 185;

const char *const NamedKeys[] = {
    "F1",   "F2",   "F3",    "F4",   "F5",    "F6",    "F7",   "F8",
    "F9",   "S-F1", "A-F10", "Menu", "Up",    "Down",  "Left", "Right",
    "Home", "End",  "PgUp",  "PgDn", "Enter", "Space", "Tab",  "Backspace",
};

struct Key {
    std::string token;
    bool mayEnd;  // may end the program: Escape, F10, Enter (on the menu's Quit), q and x
};

bool MayEnd(unsigned code) {
    unsigned low = code & 0xFF;
    return code == 0x4400 || low == 0x1B || low == 0x0D || low == 'q' || low == 'Q' || low == 'x' ||
           low == 'X';
}

std::string Hex(unsigned code) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", code & 0xFFFF);
    return text;
}

// Mostly the keys the program acts on; Escape and F10 rarely, so that runs go deep.
Key RandomKey(std::mt19937 &random) {
    int kind = int(random() % 1000);
    if (kind < 10) return {"Esc", true};
    if (kind < 15) return {"F10", true};
    if (kind < 95) {  // a press; on the F10 box, the menu's Quit title or its Exit item it may end
        int x = int(random() % 640), y = int(random() % 200);
        bool mayEnd = (y >= 190 && x >= 579) || (y < 140 && x < 307);
        return {"Click:" + std::to_string(x) + "," + std::to_string(y), mayEnd};
    }
    if (kind < 115) return {random() % 2 ? "WheelUp" : "WheelDown", false};
    if (kind < 560) {
        std::string name = NamedKeys[random() % std::size(NamedKeys)];
        return {name, name == "Enter"};
    }
    if (kind < 810) {
        char c = char(0x20 + random() % 95);     // a printable character, typed as on the keyboard
        if (c == '#') return {"0x0423", false};  // '#' would start a comment
        if (c == ' ') return {"Space", false};
        return {std::string(1, c), MayEnd(unsigned(c))};
    }
    unsigned code = random() & 0xFFFF;  // others: any code, a scan code alone, a character alone
    if (kind >= 960) code &= 0xFF00;
    if (kind >= 985) code &= 0x00FF;
    return {Hex(code), MayEnd(code)};
}

// A run's script: the random keys, a screenshot after every key that may end the program (so
// the shot after the last key read is taken at the exit), then the Escapes, each with its shot.
struct Script {
    std::string text;
    std::vector<std::size_t> keysBeforeShot;  // shot i follows this many keys
    std::size_t keys = 0;
};

Script MakeScript(unsigned seed, std::size_t length) {
    std::mt19937 random(seed);
    Script script;
    auto add = [&](const Key &key) {
        script.text += key.token + " ";
        ++script.keys;
        if (!key.mayEnd) return;
        script.text += "@shot s" + std::to_string(script.keysBeforeShot.size()) + "\n";
        script.keysBeforeShot.push_back(script.keys);
    };
    for (std::size_t i = 0; i < length; ++i) add(RandomKey(random));
    for (int i = 0; i < TailEscapes; ++i) add({"Esc", true});
    return script;
}

std::size_t Setting(const char *name, std::size_t fallback) {
    const char *text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

std::vector<unsigned char> ReadShot(const std::string &path) {
    std::string data = ReadWholeFile(path);
    const std::string head = "P4\n640 200\n";
    if (data.size() != head.size() + 16000 || data.compare(0, head.size(), head) != 0) return {};
    return std::vector<unsigned char>(data.begin() + long(head.size()), data.end());
}

// The pixels of the picture area that differ.
std::size_t PictureDifference(const std::vector<unsigned char> &a,
                              const std::vector<unsigned char> &b) {
    std::size_t differ = 0;
    for (int y = PictureTop; y <= PictureBottom; ++y)
        for (int x = PictureLeft; x <= PictureRight; ++x) {
            int bit = 7 - x % 8;
            differ += ((a[std::size_t(y * 80 + x / 8)] >> bit) & 1) !=
                      ((b[std::size_t(y * 80 + x / 8)] >> bit) & 1);
        }
    return differ;
}

BoundedOptions SoakOptions(const std::string &folder, const std::string &keysFile) {
    std::filesystem::create_directories(folder + "/shots");
    BoundedOptions options;
    options.arguments = {"--keys-file",     keysFile, "--shots",
                         folder + "/shots", "--heap", SoakBudget};
    options.folder = folder;
    options.seconds = 60 * SlowdownFactor();
    return options;
}

// Empty when the run ended well and left the table picture as it found it; adds the keys the
// program read (those up to the screenshot taken at the exit) to keysRead.
std::string JudgeSoakRun(const Script &script, const BoundedRun &run, const std::string &folder,
                         const std::vector<unsigned char> &reference, std::size_t &keysRead) {
    std::string problem;
    if (run.status != 0 || !run.err.empty()) problem.append(" ").append(run.Describe());
    auto shotPath = [&](std::size_t i) { return folder + "/shots/s" + std::to_string(i) + ".pbm"; };
    // The last shot written is the one at the exit.
    std::size_t last = script.keysBeforeShot.size();
    while (last > 0 && !std::filesystem::exists(shotPath(last - 1))) --last;
    if (last == 0) {
        problem += " no screenshot at the exit";
    } else {
        keysRead += script.keysBeforeShot[last - 1];
        std::vector<unsigned char> shot = ReadShot(shotPath(last - 1));
        std::size_t differ = shot.empty() ? 1 : PictureDifference(shot, reference);
        if (differ != 0)
            problem += " the table picture differs in " + std::to_string(differ) + " pixels";
    }
    std::string file = ReadWholeFile(folder + "/KIV.CFG");
    if (!file.empty() && !IsThirteenLineSave(file)) problem += " KIV.CFG is no valid save";
    return problem;
}

TEST(RandomKeys, EveryRunComesBackToTheTablePictureWithoutAFault) {
    const std::size_t total = Setting("KIV_SOAK_KEYS", 4000);
    const std::size_t perRun = std::max<std::size_t>(1, Setting("KIV_SOAK_RUN_KEYS", 400));
    const unsigned firstSeed = unsigned(Setting("KIV_SOAK_SEED", 1));
    ScratchFolder scratch;

    // The screen at the exit of a run that quits at once.
    WriteWholeFile(scratch.path + "/quit.keys", "Esc @shot s0");
    BoundedRun quit = RunBounded(SoakOptions(scratch.path + "/quit", scratch.path + "/quit.keys"));
    ASSERT_EQ(quit.status, 0) << quit.Describe();
    std::vector<unsigned char> reference = ReadShot(scratch.path + "/quit/shots/s0.pbm");
    ASSERT_FALSE(reference.empty());

    // Runs go in batches, so a long soak never holds more than a batch of folders.
    const std::size_t runCount = (total + perRun - 1) / perRun, batch = 64;
    std::size_t keysRead = 0, failures = 0, runsDone = 0;
    std::vector<std::string> problems;
    for (std::size_t start = 0; start < runCount; start += batch) {
        std::vector<Script> scripts;
        std::vector<BoundedOptions> options;
        ScratchFolder batchFolder;
        for (std::size_t i = start; i < runCount && i < start + batch; ++i) {
            std::size_t length = std::min(perRun, total - i * perRun);
            scripts.push_back(MakeScript(firstSeed + unsigned(i), length));
            std::string folder = batchFolder.path + "/run-" + std::to_string(i);
            std::string keysFile = batchFolder.path + "/run-" + std::to_string(i) + ".keys";
            WriteWholeFile(keysFile, scripts.back().text);
            options.push_back(SoakOptions(folder, keysFile));
        }
        std::vector<BoundedRun> runs = RunAllBounded(options);
        for (std::size_t j = 0; j < runs.size(); ++j) {
            ++runsDone;
            std::string problem =
                JudgeSoakRun(scripts[j], runs[j], options[j].folder, reference, keysRead);
            if (problem.empty()) continue;
            ++failures;
            if (problems.size() < 10)
                problems.push_back("seed " + std::to_string(firstSeed + start + j) + ":" + problem);
        }
    }
    std::string report;
    for (const std::string &problem : problems) report += "\n  " + problem;
    EXPECT_EQ(failures, 0u) << report;
    std::printf(
        "random keys: %zu runs, %zu keys read by the program (of %zu generated), "
        "%zu failures\n",
        runsDone, keysRead, total, failures);
    RecordProperty("runs", std::to_string(runsDone));
    RecordProperty("keys", std::to_string(keysRead));
    RecordProperty("failures", std::to_string(failures));
}
}  // namespace
