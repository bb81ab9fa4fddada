// Saves that the file system allows, driven through kiv-headless as root and as an unprivileged
// user (nobody, through setpriv): KIV.CFG as a link, a chain of links or a dangling link, in or
// through a read-only folder, hard-linked, owned by the other user, and a save killed after its
// temporary file was written. Each save lands in the file the user set up, keeps its links, its
// owner and (where the rename would lose it) its inode, and nothing else on the disk changes;
// a loop of links is refused and leaves everything as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "tests/stress/stress_run.h"

namespace {
namespace fs = std::filesystem;

constexpr uid_t Root = 0, Nobody = 65534;  // nobody and nogroup: 65534 on every Debian system
const char OldFile[] = "[Dlines]\r\nDLINE1=7\r\n; the user's own notes\r\n";
const char LinkTarget[] = "[Dlines]\r\nDLINE1=9\r\n; the file the link points to\r\n";

struct Place {
    std::string root;  // the scratch folder: run/ (the current directory) and outside/ below it
    uid_t user;        // who runs the program
    uid_t other;       // the other user
};

void Own(const std::string &path, uid_t owner, unsigned mode) {
    ASSERT_EQ(lchown(path.c_str(), owner, owner), 0) << path;
    if (!fs::is_symlink(path)) fs::permissions(path, fs::perms(mode));
}

void Make(const std::string &path, const std::string &bytes, uid_t owner, unsigned mode = 0644) {
    WriteWholeFile(path, bytes);
    Own(path, owner, mode);
}

void Link(const std::string &target, const std::string &path) { fs::create_symlink(target, path); }

struct SaveCase {
    const char *name;
    void (*prepare)(const Place &);
    const char *saved;       // the file the saves land in, under the scratch folder; "" refused
    const char *secondName;  // another hard link to it, "" none
    bool keepsInode[2];      // run as root, as nobody
    bool ownedByOther;       // the saved file stays the other user's
};

const SaveCase SaveCases[] = {
    {"Link",
     [](const Place &p) {
         Make(p.root + "/outside/mine.cfg", LinkTarget, p.user);
         Link("../outside/mine.cfg", p.root + "/run/KIV.CFG");
     },
     "/outside/mine.cfg", "", {false, false}, false},
    {"ChainOfLinks",
     [](const Place &p) {
         Make(p.root + "/outside/mine.cfg", LinkTarget, p.user);
         Link("chain", p.root + "/run/KIV.CFG");
         Link("../outside/link", p.root + "/run/chain");
         Link("mine.cfg", p.root + "/outside/link");
     },
     "/outside/mine.cfg", "", {false, false}, false},
    {"DanglingLink", [](const Place &p) { Link("../outside/new.cfg", p.root + "/run/KIV.CFG"); },
     "/outside/new.cfg", "", {false, false}, false},
    {"LoopOfLinks",
     [](const Place &p) {
         Link("loop", p.root + "/run/KIV.CFG");
         Link("KIV.CFG", p.root + "/run/loop");
     },
     "", "", {false, false}, false},
    {"LinkIntoAReadOnlyFolder",
     [](const Place &p) {
         fs::create_directory(p.root + "/outside/locked");
         Make(p.root + "/outside/locked/mine.cfg", LinkTarget, p.user);
         Own(p.root + "/outside/locked", Root, 0555);
         Link("../outside/locked/mine.cfg", p.root + "/run/KIV.CFG");
     },
     "/outside/locked/mine.cfg", "", {false, true}, false},
    {"ReadOnlyFolderWritableFile",
     [](const Place &p) {
         Make(p.root + "/run/KIV.CFG", OldFile, p.user);
         Own(p.root + "/run", Root, 0555);
     },
     "/run/KIV.CFG", "", {false, true}, false},
    {"HardLink",
     [](const Place &p) {
         Make(p.root + "/run/KIV.CFG", OldFile, p.user);
         fs::create_hard_link(p.root + "/run/KIV.CFG", p.root + "/outside/copy.cfg");
     },
     "/run/KIV.CFG", "/outside/copy.cfg", {true, true}, false},
    {"FileOfAnotherUser",
     [](const Place &p) { Make(p.root + "/run/KIV.CFG", OldFile, p.other, 0666); },
     "/run/KIV.CFG", "", {false, true}, true},
};

struct Who {
    const char *name;
    uid_t user;
};
const Who Runners[] = {{"AsRoot", Root}, {"AsNobody", Nobody}};

struct Stat {
    ino_t inode = 0;
    uid_t owner = 0;
    unsigned mode = 0;
};

Stat StatOf(const std::string &path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return {};
    return {status.st_ino, status.st_uid, unsigned(status.st_mode & 07777)};
}

void PrintTo(const SaveCase &row, std::ostream *out) { *out << row.name; }
void PrintTo(const Who &who, std::ostream *out) { *out << who.name; }

// The runners copied where the user may run them, the files' folders owned by the user, and a
// trace folder the user may write in.
class SaveRunner : public ::testing::Test {
protected:
    virtual uid_t User() const = 0;
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "setting up owners and other users needs root";
        user = User();
        place = {scratch.path + "/files", user, user == Root ? Nobody : Root};
        fs::permissions(scratch.path, fs::perms(0755));
        fs::permissions(traces.path, fs::perms(0777));
        for (const char *folder : {"/files", "/files/run", "/files/outside"}) {
            fs::create_directory(scratch.path + folder);
            Own(scratch.path + folder, user, 0755);
        }
        for (const char *program : {KIV_HEADLESS, KIV_KILLED_SAVE_RUNNER})
            fs::copy_file(program, scratch.path + "/" + fs::path(program).filename().string());
    }

    BoundedRun Run(const char *program) {
        std::string copy = scratch.path + "/" + fs::path(program).filename().string();
        std::vector<std::string> words = {copy, "--keys", TwoSavesScript, "--trace",
                                          traces.path + "/trace"};
        BoundedOptions options;
        options.folder = place.root + "/run";
        options.seconds = 30 * SlowdownFactor();
        if (user != Root) {
            options.program = "/usr/bin/setpriv";
            words.insert(words.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", "--"});
        } else {
            options.program = words[0];
            words.erase(words.begin());
        }
        options.arguments = words;
        return RunBounded(options);
    }

    // Both saves reported as the disk allowed them.
    void ExpectSaves(const BoundedRun &run, bool saved) {
        EXPECT_EQ(run.status, 0) << run.Describe();
        EXPECT_EQ(run.err, "") << "a save is silent";
        std::string trace = ReadWholeFile(traces.path + "/trace");
        std::string line = std::string("ConfigWrite \"KIV.CFG\" = ") + (saved ? "1" : "0") + "\n";
        std::size_t count = 0;
        for (std::size_t at = trace.find(line); at != std::string::npos;
             at = trace.find(line, at + 1))
            ++count;
        EXPECT_EQ(count, 2u) << trace;
    }

    ScratchFolder scratch, traces;
    uid_t user = Root;
    Place place;
};

class SaveCaseTest : public SaveRunner,
                     public ::testing::WithParamInterface<std::tuple<SaveCase, Who>> {
    uid_t User() const override { return std::get<1>(GetParam()).user; }
};

class KilledSaveTest : public SaveRunner, public ::testing::WithParamInterface<Who> {
    uid_t User() const override { return GetParam().user; }
};

// The snapshot before with the file at name (a line "name = ...") replaced or added.
std::vector<std::string> WithFile(std::vector<std::string> lines, const std::string &name,
                                  const std::string &bytes) {
    auto named = [&](const std::string &line) { return line.rfind(name + " ", 0) == 0; };
    lines.erase(std::remove_if(lines.begin(), lines.end(), named), lines.end());
    lines.push_back(name + " = " + bytes);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_P(SaveCaseTest, TheSaveKeepsTheUsersFileLinksAndOwner) {
    const SaveCase &row = std::get<0>(GetParam());
    row.prepare(place);
    std::vector<std::string> before = Snapshot(place.root);
    Stat old = StatOf(place.root + row.saved);
    // Held open, the old inode cannot be freed and its number given to a new file.
    int hold = open((place.root + row.saved).c_str(), O_RDONLY | O_NOFOLLOW);
    BoundedRun run = Run(KIV_HEADLESS);
    if (hold >= 0) close(hold);
    std::vector<std::string> after = Snapshot(place.root);
    ExpectSaves(run, row.saved[0] != '\0');
    if (row.saved[0] == '\0') {
        EXPECT_EQ(after, before) << "a refused save changes nothing";
        return;
    }
    // Every link as it was, the new content in the file and its second name, nothing else.
    std::string saved = ThirteenLineSave(TwoSavesValues);
    std::vector<std::string> expected = WithFile(before, row.saved, saved);
    if (row.secondName[0] != '\0') expected = WithFile(expected, row.secondName, saved);
    EXPECT_EQ(after, expected);
    Stat now = StatOf(place.root + row.saved);
    EXPECT_EQ(now.owner, row.ownedByOther ? place.other : user);
    if (old.inode == 0) return;  // a new file, its owner checked
    EXPECT_EQ(now.mode, old.mode);
    EXPECT_EQ(now.inode == old.inode, row.keepsInode[user == Root ? 0 : 1]) << "inode";
}

// A save killed after its temporary file was written (the test runner dies at the rename)
// leaves the old file and the temporary file; the next save replaces the one and removes the
// other.
TEST_P(KilledSaveTest, ASaveKilledPartWayLeavesTheOldFileAndTheNextSaveCleansUp) {
    std::string file = place.root + "/run/KIV.CFG";
    Make(file, OldFile, user);
    std::vector<std::string> before = Snapshot(place.root);
    BoundedRun killed = Run(KIV_KILLED_SAVE_RUNNER);
    EXPECT_EQ(killed.signal, SIGKILL) << killed.Describe();
    std::vector<std::string> after = Snapshot(place.root);
    ASSERT_EQ(after.size(), before.size() + 1);
    std::vector<std::string> left;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(left));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(std::regex_match(left[0], std::regex("/run/KIV\\.CFG\\.[0-9]+-0\\.tmp = [^]*")))
        << left[0];
    EXPECT_TRUE(IsThirteenLineSave(left[0].substr(left[0].find(" = ") + 3))) << left[0];
    EXPECT_EQ(ReadWholeFile(file), OldFile);

    BoundedRun next = Run(KIV_HEADLESS);
    ExpectSaves(next, true);
    EXPECT_EQ(Snapshot(place.root),
              WithFile(before, "/run/KIV.CFG", ThirteenLineSave(TwoSavesValues)));
    EXPECT_EQ(StatOf(file).owner, user);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveCaseTest,
                         ::testing::Combine(::testing::ValuesIn(SaveCases),
                                            ::testing::ValuesIn(Runners)),
                         [](const ::testing::TestParamInfo<std::tuple<SaveCase, Who>> &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });
INSTANTIATE_TEST_SUITE_P(Saves, KilledSaveTest, ::testing::ValuesIn(Runners),
                         [](const ::testing::TestParamInfo<Who> &info) {
                             return std::string(info.param.name);
                         });
}  // namespace
