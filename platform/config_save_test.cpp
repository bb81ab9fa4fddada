// Saves of the settings list: the rename that never shows a partial file, links followed to
// their file and left as they were, a second hard link and a folder that takes no new names
// rewritten in place, the leftovers of a killed save removed, and every refused or failed save
// leaving the old bytes. Owners and other users are tried through the runner (tests/stress).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/config.h"
#include "platform/config_test_folder.h"

namespace {
namespace fs = std::filesystem;

const char NewContent[] = "[Dlines]\r\nDLINE1=2\r\n";

int Save(const char *file = "KIV.CFG") {
    CfgNew("KIV.CFG");
    CfgSetInt("Dlines", "DLINE1", 2);
    int result = CfgWrite(file);
    CfgDiscard();
    return result;
}

// Every name under the current folder, links with their targets, so any new name or moved link
// shows.
std::map<std::string, std::string> Tree() {
    std::map<std::string, std::string> tree;
    for (const auto &item : fs::recursive_directory_iterator("."))
        tree[item.path().lexically_relative(".")] =
            item.is_symlink() ? "-> " + fs::read_symlink(item.path()).string() : "";
    return tree;
}

ino_t Inode(const char *name) {
    struct stat status;
    return lstat(name, &status) == 0 ? status.st_ino : 0;
}

// A chain of `links` links from KIV.CFG to "target": KIV.CFG -> l1 -> ... -> target.
void MakeChain(int links) {
    WriteBytes("target", "old\n");
    std::string from = "KIV.CFG";
    for (int i = 1; i < links; ++i) {
        fs::create_symlink("l" + std::to_string(i), from);
        from = "l" + std::to_string(i);
    }
    fs::create_symlink("target", from);
}

// A save replaces the file only when the new content is complete.
TEST_F(ConfigFileTest, ASaveReplacesTheFileAndKeepsItsPermissions) {
    WriteBytes("KIV.CFG", "old content\n");
    fs::permissions("KIV.CFG", fs::perms(0640));
    CfgNew("KIV.CFG");
    CfgSetInt("Dlines", "DLINE1", 2);
    ASSERT_EQ(CfgWrite("KIV.CFG"), 1);
    EXPECT_EQ(ReadBytes("KIV.CFG"), "[Dlines]\r\nDLINE1=2\r\n");
    EXPECT_EQ(fs::status("KIV.CFG").permissions(), fs::perms(0640));
    EXPECT_EQ(FolderNames(), std::set<std::string>{"KIV.CFG"});
}

TEST_F(ConfigFileTest, ATemporaryNameTakenByALinkIsNeverFollowed) {
    WriteBytes("victim", "precious\n");
    std::string taken = "KIV.CFG." + std::to_string(getpid()) + "-0.tmp";
    fs::create_symlink("victim", taken);
    CfgNew("KIV.CFG");
    CfgSetInt("Dlines", "DLINE1", 2);
    ASSERT_EQ(CfgWrite("KIV.CFG"), 1);
    EXPECT_EQ(ReadBytes("victim"), "precious\n");
    EXPECT_TRUE(fs::is_symlink(taken));
    EXPECT_EQ(ReadBytes("KIV.CFG"), "[Dlines]\r\nDLINE1=2\r\n");
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"KIV.CFG", "victim", taken}));
}

// A link is followed to the file it ends at, which the save writes or creates, and stays.
struct FollowedLink {
    const char *name;
    void (*prepare)();
    const char *saved;  // where the new content lands
};

const FollowedLink FollowedLinks[] = {
    {"a link to a file",
     [] { WriteBytes("target", "old\n"); fs::create_symlink("target", "KIV.CFG"); }, "target"},
    {"an absolute link",
     [] { WriteBytes("target", "old\n"); fs::create_symlink(fs::absolute("target"), "KIV.CFG"); },
     "target"},
    {"a chain of links, each relative to its own folder",
     [] {
         fs::create_directories("sub/deeper");
         WriteBytes("sub/target", "old\n");
         fs::create_symlink("sub/deeper/one", "KIV.CFG");
         fs::create_symlink("../two", "sub/deeper/one");
         fs::create_symlink("target", "sub/two");
     },
     "sub/target"},
    {"a chain of forty links, the bound", [] { MakeChain(40); }, "target"},
    {"a dangling link", [] { fs::create_symlink("new.cfg", "KIV.CFG"); }, "new.cfg"},
    {"a dangling link into another folder",
     [] { fs::create_directory("sub"); fs::create_symlink("sub/new.cfg", "KIV.CFG"); },
     "sub/new.cfg"},
};

TEST_F(ConfigFileTest, ALinkIsFollowedToItsFileAndStays) {
    for (const FollowedLink &row : FollowedLinks) {
        SCOPED_TRACE(row.name);
        for (const auto &item : fs::directory_iterator(".")) fs::remove_all(item.path());
        row.prepare();
        std::map<std::string, std::string> expected = Tree();
        expected[row.saved] = "";  // the links stay, the file is saved, nothing else appears
        EXPECT_EQ(Save(), 1);
        EXPECT_EQ(ReadBytes(row.saved), NewContent);
        EXPECT_EQ(Tree(), expected);
    }
}

// Every case stays inside the test's folder, so even a broken writer cannot touch the system.
struct FailedSave {
    const char *name;
    bool (*prepare)();  // false: this system cannot set the case up
    const char *file;   // the name given to CfgWrite
};

const FailedSave FailedSaves[] = {
    {"KIV.CFG is a folder",
     [] { return fs::create_directory("KIV.CFG") && (WriteBytes("KIV.CFG/x", "x"), true); },
     "KIV.CFG"},
    {"KIV.CFG links to a folder",
     [] { return fs::create_directory("sub") && (fs::create_symlink("sub", "KIV.CFG"), true); },
     "KIV.CFG"},
    {"KIV.CFG links to a device", [] { fs::create_symlink("/dev/null", "KIV.CFG"); return true; },
     "KIV.CFG"},
    {"KIV.CFG is a loop of links",
     [] {
         fs::create_symlink("loop", "KIV.CFG");
         fs::create_symlink("KIV.CFG", "loop");
         return true;
     },
     "KIV.CFG"},
    {"KIV.CFG is a chain of 41 links", [] { MakeChain(41); return true; }, "KIV.CFG"},
    {"KIV.CFG links into a missing folder",
     [] { fs::create_symlink("missing/new.cfg", "KIV.CFG"); return true; }, "KIV.CFG"},
    {"KIV.CFG is a FIFO", [] { return mkfifo("KIV.CFG", 0600) == 0; }, "KIV.CFG"},
    {"KIV.CFG is a device",  // the null device's numbers; needs the right to make nodes
     [] { return mknod("KIV.CFG", S_IFCHR | 0666, makedev(1, 3)) == 0; }, "KIV.CFG"},
    {"folder missing", [] { WriteBytes("KIV.CFG", "old\n"); return true; }, "missing/KIV.CFG"},
    {"folder is a file", [] { WriteBytes("plain", "old\n"); return true; }, "plain/KIV.CFG"},
    {"folder refuses new files", [] { WriteBytes("KIV.CFG", "old\n"); return true; },
     "/proc/KIV.CFG"},
};

TEST_F(ConfigFileTest, AFailedSaveChangesNothing) {
    for (const FailedSave &row : FailedSaves) {
        SCOPED_TRACE(row.name);
        for (const auto &item : fs::directory_iterator(".")) fs::remove_all(item.path());
        if (!row.prepare()) continue;
        std::error_code ignored;  // a loop of links is no file, not an error
        std::set<std::string> before = FolderNames();
        std::string target = fs::exists("target", ignored) ? ReadBytes("target") : "";
        std::string old = fs::is_regular_file("KIV.CFG", ignored) ? ReadBytes("KIV.CFG") : "";
        fs::file_type kind = fs::symlink_status("KIV.CFG").type();
        CfgNew("KIV.CFG");
        CfgSetInt("Dlines", "DLINE1", 2);
        EXPECT_EQ(CfgWrite(row.file), 0);
        EXPECT_EQ(FolderNames(), before) << "a temporary file was left or a file created";
        EXPECT_EQ(fs::symlink_status("KIV.CFG").type(), kind);
        if (fs::exists("target", ignored)) {
            EXPECT_EQ(ReadBytes("target"), target);
        }
        if (fs::is_regular_file("KIV.CFG", ignored)) {
            EXPECT_EQ(ReadBytes("KIV.CFG"), old);
        }
        EXPECT_EQ(CfgGetInt("Dlines", "DLINE1", 0), 2) << "the new values stay in effect";
        EXPECT_FALSE(fs::exists("missing", ignored));
        CfgDiscard();
    }
}

// A file the user may not write is refused; a writable file in a folder that takes no new names
// is rewritten where it stands.
TEST_F(ConfigFileTest, AReadOnlyFileIsRefusedAndAReadOnlyFolderWrittenInPlace) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not bind root (tests/stress tries both)";
    WriteBytes("KIV.CFG", "old\n");
    fs::permissions("KIV.CFG", fs::perms(0444));
    EXPECT_EQ(Save(), 0);
    EXPECT_EQ(ReadBytes("KIV.CFG"), "old\n");
    fs::permissions("KIV.CFG", fs::perms(0644));
    ino_t inode = Inode("KIV.CFG");
    fs::permissions(".", fs::perms(0555));
    EXPECT_EQ(Save(), 1);
    fs::permissions(".", fs::perms(0755));
    EXPECT_EQ(ReadBytes("KIV.CFG"), NewContent);
    EXPECT_EQ(Inode("KIV.CFG"), inode);
    EXPECT_EQ(FolderNames(), std::set<std::string>{"KIV.CFG"});
}

// A file with a second name keeps its inode, so both names show the new content.
TEST_F(ConfigFileTest, AHardLinkedFileIsRewrittenInPlace) {
    WriteBytes("KIV.CFG", "a longer old content than the new one\n");
    fs::create_hard_link("KIV.CFG", "copy");
    ino_t inode = Inode("KIV.CFG");
    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(ReadBytes("KIV.CFG"), NewContent);
    EXPECT_EQ(ReadBytes("copy"), NewContent);
    EXPECT_EQ(Inode("KIV.CFG"), inode);
    EXPECT_EQ(fs::hard_link_count("KIV.CFG"), 2u);
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"KIV.CFG", "copy"}));
}

// Writes under a file-size limit, which fails for root too, the way a full disk does.
[[noreturn]] void WriteUnderSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
    std::_Exit(CfgWrite("KIV.CFG") == 0 ? 0 : 1);
}

// Through the rename and in place (a hard-linked file): the old bytes stay under every name.
TEST_F(ConfigFileTest, AWriteThatFailsPartWayKeepsTheOldFile) {
    std::string old = "[Dlines]\r\nDLINE1=4\r\n; the user's own file\r\n";  // 43 bytes
    struct Case {
        const char *name;
        int keys;       // how many keys the new content holds
        rlim_t limit;   // bytes a file may grow to
        bool inPlace;
    };
    for (const Case &row : {Case{"fails at the flush", 2, 10, false},
                            Case{"fails mid-way", 1000, 4096, false},
                            Case{"fails at the last byte", 1, 19, false},
                            Case{"in place, fails mid-way", 1000, 4096, true},
                            Case{"in place, fails at the last byte", 4, 49, true}}) {
        SCOPED_TRACE(row.name);
        WriteBytes("KIV.CFG", old);
        if (row.inPlace) fs::create_hard_link("KIV.CFG", "copy");
        ino_t inode = Inode("KIV.CFG");
        CfgNew("KIV.CFG");
        for (int i = 0; i < row.keys; ++i) CfgSetInt("Dlines", "DLINE1", static_cast<int16_t>(i));
        EXPECT_EXIT(WriteUnderSizeLimit(row.limit), ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(ReadBytes("KIV.CFG"), old);
        EXPECT_EQ(Inode("KIV.CFG"), inode);
        if (row.inPlace) {
            EXPECT_EQ(ReadBytes("copy"), old);
            fs::remove("copy");
        }
        EXPECT_EQ(FolderNames(), std::set<std::string>{"KIV.CFG"});
        CfgDiscard();
    }
}

// A save killed after its temporary file was written leaves it beside the intact old file
// (tests/stress kills one); the next save removes such files of its own naming, and nothing else.
TEST_F(ConfigFileTest, TheNextSaveRemovesTheLeftoversOfAKilledSave) {
    const std::string dead = "KIV.CFG.4194305";  // above the largest process id Linux gives
    WriteBytes("KIV.CFG", "old\n");
    WriteBytes(dead + "-0.tmp", "[Dlines]\r\n");
    WriteBytes(dead + "-17.tmp", "");
    // An earlier process of this id.
    WriteBytes("KIV.CFG." + std::to_string(getpid()) + "-3.tmp", "");
    std::set<std::string> kept = {"KIV.CFG", "victim", "sub", "KIV.CFG.4194306-0.tmp",
                                  "KIV.CFG.4194307-0.tmp", "KIV.CFG.1-0.tmp"};
    WriteBytes("KIV.CFG.1-0.tmp", "the save of a process that still runs");
    fs::create_directory("KIV.CFG.4194306-0.tmp");
    WriteBytes("victim", "precious\n");
    fs::create_symlink("victim", "KIV.CFG.4194307-0.tmp");
    for (const char *other : {"KIV.CFG.4194305-0.tmp.bak", "KIV.CFG.x-0.tmp",
                              "KIV.CFG.4194305-.tmp", "KIV.CFG.4194305-0.TMP",
                              "OTHER.CFG.4194305-0.tmp", "KIV.CFG4194305-0.tmp",
                              "KIV.CFG.-4194305-0.tmp"}) {
        WriteBytes(other, "x");
        kept.insert(other);
    }
    fs::create_directory("sub");
    WriteBytes("sub/" + dead + "-0.tmp", "another folder's");
    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(ReadBytes("KIV.CFG"), NewContent);
    EXPECT_EQ(FolderNames(), kept);
    EXPECT_EQ(ReadBytes("victim"), "precious\n");
    EXPECT_EQ(FolderNames("sub"), std::set<std::string>{dead + "-0.tmp"});
}
}  // namespace
