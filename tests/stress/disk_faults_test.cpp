// Saves that the disk refuses, driven through kiv-headless: a read-only folder, a full disk, no
// inodes left, and KIV.CFG as a folder or a link that leads nowhere a file can be saved. The
// program goes on as if the save had worked, the old file and any file a link points to keep
// every byte, and no temporary file stays behind.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/stress/stress_run.h"

namespace {
namespace fs = std::filesystem;

const char *const SaveScript = TwoSavesScript;
const char OldFile[] = "[Dlines]\r\nDLINE1=7\r\n; the user's own notes\r\n";
const char LinkTarget[] = "[Dlines]\r\nDLINE1=9\r\n; another file the link points to\r\n";

struct Folder {
    std::string path;                  // where the program runs
    std::string outside;               // a writable folder beside it, for link targets
    std::vector<std::string> *mounts;  // mounted here, undone after the test
};

// Each returns "" when the fault is in place, or why this machine cannot set it up.
using Prepare = std::string (*)(Folder &);

std::string MountTmpfs(Folder &folder, const std::string &options) {
    if (geteuid() != 0) return "mounting a small file system needs root";
    if (mount("tmpfs", folder.path.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    folder.mounts->push_back(folder.path);
    return "";
}

// Fills the file system until a write fails, then proves a small new file cannot be written.
std::string FillUp(const std::string &path) {
    int fd = open((path + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return "cannot create the filler";
    std::string block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {}
    while (write(fd, block.data(), 1) > 0) {}
    close(fd);
    int probe = open((path + "/probe").c_str(), O_WRONLY | O_CREAT, 0644);
    bool full = probe < 0 || write(probe, "x", 1) != 1 || fsync(probe) != 0;
    if (probe >= 0) close(probe);
    unlink((path + "/probe").c_str());
    return full ? "" : "the file system still takes writes";
}

std::string ReadOnlyFolder(Folder &folder) {
    WriteWholeFile(folder.path + "/KIV.CFG", OldFile);
    if (geteuid() != 0) {
        fs::permissions(folder.path, fs::perms(0555));  // binds everyone but root
        return "";
    }
    // Root writes through permission bits, so the folder becomes a read-only bind mount.
    if (mount(folder.path.c_str(), folder.path.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return std::string("cannot bind-mount: ") + std::strerror(errno);
    folder.mounts->push_back(folder.path);
    if (mount(nullptr, folder.path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
        0)
        return std::string("cannot remount read-only: ") + std::strerror(errno);
    return "";
}

std::string FullDisk(Folder &folder) {
    if (std::string why = MountTmpfs(folder, "size=64k,mode=0755"); !why.empty()) return why;
    WriteWholeFile(folder.path + "/KIV.CFG", OldFile);
    return FillUp(folder.path);
}

std::string NoInodesLeft(Folder &folder) {
    // The root folder and KIV.CFG take the only two inodes.
    if (std::string why = MountTmpfs(folder, "size=1m,nr_inodes=2,mode=0755"); !why.empty())
        return why;
    WriteWholeFile(folder.path + "/KIV.CFG", OldFile);
    int probe = open((folder.path + "/probe").c_str(), O_WRONLY | O_CREAT, 0644);
    if (probe >= 0) {
        close(probe);
        unlink((folder.path + "/probe").c_str());
        return "the file system still has inodes";
    }
    return "";
}

std::string SettingsFileIsAFolder(Folder &folder) {
    fs::create_directory(folder.path + "/KIV.CFG");
    WriteWholeFile(folder.path + "/KIV.CFG/inside", OldFile);
    return "";
}

std::string LinkIntoAMissingFolder(Folder &folder) {
    fs::create_symlink(folder.outside + "/missing/nowhere.cfg", folder.path + "/KIV.CFG");
    return "";
}

std::string LoopOfLinks(Folder &folder) {
    fs::create_symlink("loop", folder.path + "/KIV.CFG");
    fs::create_symlink("KIV.CFG", folder.path + "/loop");
    return "";
}

// The link's target sits on a full disk: the save follows the link and fails there.
std::string LinkToAFileOnAFullDisk(Folder &folder) {
    folder.path.swap(folder.outside);
    std::string why = MountTmpfs(folder, "size=64k,mode=0755");
    folder.path.swap(folder.outside);
    if (!why.empty()) return why;
    WriteWholeFile(folder.outside + "/mine.cfg", LinkTarget);
    fs::create_symlink(folder.outside + "/mine.cfg", folder.path + "/KIV.CFG");
    return FillUp(folder.outside);
}

std::string LinkToTheFullDevice(Folder &folder) {
    if (!fs::is_character_file("/dev/full")) return "this system has no /dev/full";
    fs::create_symlink("/dev/full", folder.path + "/KIV.CFG");
    return "";
}

struct DiskFault {
    const char *name;
    Prepare prepare;
    const char *reads;  // what the program finds in KIV.CFG at start-up ("" none)
};

const DiskFault DiskFaults[] = {
    {"ReadOnlyFolder", ReadOnlyFolder, OldFile},
    {"FullDisk", FullDisk, OldFile},
    {"NoInodesLeft", NoInodesLeft, OldFile},
    {"SettingsFileIsAFolder", SettingsFileIsAFolder, ""},
    {"SettingsFileLinksIntoAMissingFolder", LinkIntoAMissingFolder, ""},
    {"SettingsFileIsALoopOfLinks", LoopOfLinks, ""},
    {"SettingsFileLinksToAFileOnAFullDisk", LinkToAFileOnAFullDisk, LinkTarget},
    {"SettingsFileLinksToTheFullDevice", LinkToTheFullDevice, ""},
};

void PrintTo(const DiskFault &fault, std::ostream *out) { *out << fault.name; }

// The bytes of `before` that are not found unchanged in `after`.
std::size_t BytesLost(const std::vector<std::string> &before,
                      const std::vector<std::string> &after) {
    std::size_t lost = 0;
    for (const std::string &line : before)
        if (std::find(after.begin(), after.end(), line) == after.end()) lost += line.size();
    return lost;
}

BoundedRun RunSaves(const std::string &folder, const std::string &trace) {
    BoundedOptions options;
    options.arguments = {"--keys", SaveScript, "--trace", trace};
    options.folder = folder;
    options.seconds = 30 * SlowdownFactor();
    return RunBounded(options);
}

// The trace of the same keys with a disk that takes the saves, starting from `reads`.
std::string HealthyTrace(const std::string &reads) {
    ScratchFolder scratch;
    if (*reads.c_str() != '\0') WriteWholeFile(scratch.path + "/KIV.CFG", reads);
    BoundedRun run = RunSaves(scratch.path, scratch.path + "/trace.txt");
    EXPECT_EQ(run.status, 0) << run.Describe();
    EXPECT_TRUE(IsThirteenLineSave(ReadWholeFile(scratch.path + "/KIV.CFG")));
    return ReadWholeFile(scratch.path + "/trace.txt");
}

std::string ReplaceAll(std::string text, const std::string &from, const std::string &to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class DiskFaultTest : public ::testing::TestWithParam<DiskFault> {
protected:
    void TearDown() override {
        for (auto it = mounts.rbegin(); it != mounts.rend(); ++it)
            umount2(it->c_str(), MNT_DETACH);
        std::error_code ignored;
        fs::permissions(folder.path, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    ScratchFolder scratch;
    std::vector<std::string> mounts;
    Folder folder;
};

TEST_P(DiskFaultTest, TheProgramGoesOnAndNoByteIsLost) {
    const DiskFault &fault = GetParam();
    folder = {scratch.path + "/run", scratch.path + "/outside", &mounts};
    fs::create_directory(folder.path);
    fs::create_directory(folder.outside);
    if (std::string why = fault.prepare(folder); !why.empty()) GTEST_SKIP() << why;
    std::vector<std::string> before = Snapshot(scratch.path);

    ScratchFolder traceFolder;  // outside the folders the snapshot covers
    BoundedRun run = RunSaves(folder.path, traceFolder.path + "/trace.txt");
    std::vector<std::string> after = Snapshot(scratch.path);

    EXPECT_EQ(run.status, 0) << run.Describe();
    EXPECT_EQ(run.err, "") << "a failed save is silent";
    EXPECT_NE(run.out.find("Thank you for using KIV."), std::string::npos) << run.out;
    EXPECT_EQ(after, before) << "a file changed, appeared or was left behind";
    std::size_t lost = BytesLost(before, after);
    EXPECT_EQ(lost, 0u);
    RecordProperty("bytes_lost", std::to_string(lost));

    // Both saves failed, and apart from that the run is the run of a disk that takes them:
    // the new choices are shown and the program carries on.
    std::string trace = ReadWholeFile(traceFolder.path + "/trace.txt");
    const std::string failed = "ConfigWrite \"KIV.CFG\" = 0\n";
    std::size_t failures = 0;
    for (std::size_t at = trace.find(failed); at != std::string::npos;
         at = trace.find(failed, at + 1))
        ++failures;
    EXPECT_EQ(failures, 2u) << "both saves must fail";
    EXPECT_EQ(ReplaceAll(trace, failed, "ConfigWrite \"KIV.CFG\" = 1\n"),
              HealthyTrace(fault.reads));
}

INSTANTIATE_TEST_SUITE_P(Saves, DiskFaultTest, ::testing::ValuesIn(DiskFaults),
                         [](const ::testing::TestParamInfo<DiskFault> &info) {
                             return std::string(info.param.name);
                         });

// Standard output on a full device: the banner is lost, but nothing else is, and the save works.
TEST(DiskFaultOutput, AFullStandardOutputEndsTheRunNormally) {
    if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
    ScratchFolder scratch;
    WriteWholeFile(scratch.path + "/KIV.CFG", OldFile);
    BoundedOptions options;
    options.arguments = {"--keys", SaveScript};
    options.folder = scratch.path;
    options.seconds = 30 * SlowdownFactor();
    options.outputFile = "/dev/full";
    BoundedRun run = RunBounded(options);
    EXPECT_EQ(run.status, 0) << run.Describe();
    EXPECT_EQ(ReadWholeFile(scratch.path + "/KIV.CFG"),
              ThirteenLineSave(TwoSavesValues));
    EXPECT_EQ(FolderListing(scratch.path), std::vector<std::string>{"KIV.CFG"});
}
}  // namespace
