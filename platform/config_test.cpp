// The settings list: the reading grammar, number conversion, insertion, writing and hostile
// files. Each test runs in a fresh folder of its own (config_test_folder.h).
#include "platform/config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/config_test_folder.h"
#include "platform/memory.h"

namespace {
namespace fs = std::filesystem;
using namespace std::string_literals;

// One list entry as the tests compare it. The three texts are pointers taken from CfgList, not
// copies, so a Line may be read only until the entries are discarded.
struct Line {
    const char *section;
    const char *key;
    const char *value;
    long line;
};

// Follows only the next links from first, so the result says nothing about previous or last;
// ExpectEntries checks those itself. An empty list gives an empty vector.
std::vector<Line> Entries() {
    std::vector<Line> lines;
    for (const CfgEntry *e = CfgList.first; e != nullptr; e = e->next) {
        lines.push_back({e->section, e->key, e->value, e->line});
    }
    return lines;
}

void ExpectEntries(const std::vector<Line> &expected) {
    std::vector<Line> actual = Entries();
    // A different count returns from this helper at once, which keeps actual[i] in range below;
    // the calling test still goes on after it.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_STREQ(actual[i].section, expected[i].section);
        EXPECT_STREQ(actual[i].key, expected[i].key);
        EXPECT_STREQ(actual[i].value, expected[i].value);
        EXPECT_EQ(actual[i].line, expected[i].line);
    }
    // The back links mirror the forward ones.
    const CfgEntry *previous = nullptr;
    // previous moves up before e does, so after the loop it holds the final entry, or null for an
    // empty list, which is what last must be.
    for (const CfgEntry *e = CfgList.first; e != nullptr; previous = e, e = e->next) {
        EXPECT_EQ(e->previous, previous);
    }
    EXPECT_EQ(CfgList.last, previous);
}

TEST_F(ConfigFileTest, EveryLineBecomesOneEntryInFileOrder) {
    WriteBytes("KIV.CFG",
               "top = 1\n"
               "[Dlines]\r\n"
               "  DLINE1 =  5  \n"
               "\n"
               "; a comment\n"
               "'quoted text'\n"
               "[ spaced ]\n"
               "k='v'\n"
               "k2=''\n"
               "k3=\"d\"\n"
               "a=b=c\n"
               "=7\n"
               "[a = b]\n"
               "[]\n"
               "[\n"
               "last");
    CfgRead("KIV.CFG");
    // The first equals sign splits a line: a=b=c gives key a and value b=c, and =7 gives an empty
    // key. [a = b] opens a section and is split as well. A lone [ is plain text, in the section
    // with the empty name that [] opened just before.
    ExpectEntries({
        {"KIV.CFG", "", "KIV.CFG", 0},
        {"KIV.CFG", "top", "1", 1},
        {"Dlines", "", "Dlines", 2},
        {"Dlines", "DLINE1", "5", 3},
        {"Dlines", "", "", 4},
        {"Dlines", "", "; a comment", 5},
        {"Dlines", "", "quoted text", 6},
        {" spaced ", "", " spaced ", 7},
        {" spaced ", "k", "v", 8},
        {" spaced ", "k2", "", 9},
        {" spaced ", "k3", "\"d\"", 10},
        {" spaced ", "a", "b=c", 11},
        {" spaced ", "", "7", 12},
        {"a = b", "a", "b", 13},
        {"", "", "", 14},
        {"", "", "[", 15},
        {"", "", "last", 16},
    });
    // One copy of a section name serves all the entries of its section.
    const CfgEntry *header = CfgList.first->next->next;
    // Both sides are char pointers, so EXPECT_EQ compares addresses, not letters: equal text in
    // separate copies would fail here.
    EXPECT_EQ(header->section, header->next->section);
    EXPECT_EQ(header->section, header->next->next->next->section);
    EXPECT_GT(PalMemoryInUse(), memoryAtStart) << "the list's texts come from the budget";
}

// Runs with the same section name are searched as one, in file order. So k=2 answers for A and the
// later k=5 and k=8 are never reached, while k2 is found in the second run.
TEST_F(ConfigFileTest, LookupTakesTheFirstExactMatch) {
    WriteBytes("KIV.CFG",
               "early=1\n[A]\nk=2\nK=3\n[B]\nk=4\n[A]\nk=5\nk2=6\n[a]\nk=7\n[A]\nk=8\n");
    CfgRead("KIV.CFG");
    EXPECT_EQ(CfgGetInt("KIV.CFG", "early", -1), 1);  // lines before any section
    EXPECT_EQ(CfgGetInt("A", "k", -1), 2);
    EXPECT_EQ(CfgGetInt("A", "K", -1), 3);
    EXPECT_EQ(CfgGetInt("B", "k", -1), 4);
    EXPECT_EQ(CfgGetInt("A", "k2", -1), 6);  // a section may come back later in the file
    EXPECT_EQ(CfgGetInt("a", "k", -1), 7);
    // The key exists, but under the file's name as its section, so asking for it in A gives the
    // default.
    EXPECT_EQ(CfgGetInt("A", "early", -1), -1);
    EXPECT_EQ(CfgGetInt("C", "k", -1), -1);
    EXPECT_EQ(CfgGetInt(" A", "k", -1), -1);
}

// The failed read is tried on an empty list, which must stay empty, and on one begun by CfgNew,
// which must keep its single entry.
TEST_F(ConfigFileTest, AFileThatCannotBeOpenedLeavesTheListAlone) {
    CfgRead("KIV.CFG");
    EXPECT_EQ(CfgList.first, nullptr);
    CfgNew("other");
    CfgRead("missing/KIV.CFG");
    ExpectEntries({{"other", "", "other", 0}});
}

// strtol with base 0 on a 32-bit long, then the low 16 bits; the text must end in an end of
// text, a blank, a tab or ';'.
struct Conversion {
    const char *value;  // as written after "K=" in the file
    int16_t expected;   // with default 42
};
// First strtol saturates: 2147483648 becomes 2147483647, whose low 16 bits are all ones, hence -1,
// while -4294967297 becomes -2147483648, whose low bits give 0. Then comes the cut: 65541 - 65536
// = 5. Text that stops at a wrong character gives the default 42, as 08 does, since octal reading
// ends at the 8. An empty value gives 0, not the default.
const Conversion Conversions[] = {
    {"5", 5},           {"+5", 5},           {"-1", -1},           {"0", 0},
    {"", 0},            {"''", 0},           {"'7'", 7},           {"' \t 7'", 7},
    {"' '", 0},         {"0x0A", 10},        {"0X1f", 31},         {"-0x10", -16},
    {"010", 8},         {"-010", -8},        {"08", 42},           {"0x", 42},
    {"0xg", 42},        {"-", 42},           {"+", 42},            {"- 5", 42},
    {"'-'", 42},        {"NAN", 42},         {"1e3", 42},          {"7x", 42},
    {"7,", 42},         {"7 ; note", 7},     {"7;note", 7},        {"7\tnote", 7},
    {"7 x", 7},         {"32767", 32767},    {"32768", -32768},    {"65535", -1},
    {"65536", 0},       {"65541", 5},        {"-32768", -32768},   {"-32769", 32767},
    {"0x12345", 0x2345}, {"2147483647", -1}, {"2147483648", -1},   {"4294967296", -1},
    {"-2147483648", 0}, {"-4294967297", 0},  {"99999999999999999999", -1},
    {"0xFFFFFFFFFFFF", -1}, {"5\xF8", 42},
};

TEST_F(ConfigFileTest, ValuesConvertLikeStrtolBaseZeroCutTo16Bits) {
    for (const Conversion &row : Conversions) {
        SCOPED_TRACE("value "s + row.value);
        WriteBytes("KIV.CFG", "[S]\nK="s + row.value + "\n");
        CfgRead("KIV.CFG");
        EXPECT_EQ(CfgGetInt("S", "K", 42), row.expected);
        // Reading appends and the first match wins, so without this the first row's K would answer
        // for every later row.
        CfgDiscard();
    }
}

TEST_F(ConfigFileTest, SetIntKeepsEachSectionsKeysTogether) {
    WriteBytes("KIV.CFG", "[A]\nx=1\n; a\n\n[B]\n[C]\n; only a comment\n[D]\ny=2");
    CfgRead("KIV.CFG");
    CfgSetInt("A", "z", 3);      // after the run's last key, before its comment
    CfgSetInt("E", "w", -4);     // a new section goes to the end with its first key
    CfgSetInt("E", "v", 5);      // and the next key right after it
    CfgSetInt("D", "y", 6);      // always adds; the first entry still answers
    CfgSetInt("C", "c", 7);      // no key yet: right under the section's line
    ExpectEntries({
        {"KIV.CFG", "", "KIV.CFG", 0},
        {"A", "", "A", 1},
        {"A", "x", "1", 2},
        {"A", "z", "3", 3},
        {"A", "", "; a", 4},
        {"A", "", "", 5},
        {"B", "", "B", 6},
        {"C", "", "C", 7},
        {"C", "c", "7", 8},
        {"C", "", "; only a comment", 9},
        {"D", "", "D", 10},
        {"D", "y", "2", 11},
        {"D", "y", "6", 12},
        {"E", "", "E", 13},
        {"E", "w", "-4", 14},
        {"E", "v", "5", 15},
    });
    EXPECT_EQ(CfgGetInt("D", "y", 0), 2);
    EXPECT_EQ(CfgGetInt("E", "w", 0), -4);
}

TEST_F(ConfigFileTest, WritingFollowsTheLineRulesWithCrLf) {
    CfgNew("KIV.CFG");
    CfgSetInt("Dlines", "DLINE1", -1);
    CfgSetInt("Dlines", "DLINE2", 17);
    CfgSetInt("Dcard", "LINE1", -32768);
    ASSERT_EQ(CfgWrite("KIV.CFG"), 1);
    // The entry CfgNew made for the file's name has no line in the output, which begins with the
    // first section header.
    EXPECT_EQ(ReadBytes("KIV.CFG"),
              "[Dlines]\r\nDLINE1=-1\r\nDLINE2=17\r\n[Dcard]\r\nLINE1=-32768\r\n");
    EXPECT_EQ(FolderNames(), std::set<std::string>{"KIV.CFG"});
}

TEST_F(ConfigFileTest, ReadAndWrittenBackKeepsOrderSectionsAndComments) {
    // The input mixes what a save evens out with what it must keep. Blanks around the equals sign,
    // quotes and a lone tab go, and LF becomes CR LF; comments, the blanks inside [ spaced ] and
    // the note after a value stay.
    WriteBytes("KIV.CFG",
               "; made by hand\r\n"
               "orphan = 1\n"
               "\n"
               "[Dlines]\n"
               "  DLINE1 = '5'  \n"
               "# other comment\n"
               "[ spaced ]\n"
               "\t\n"
               "text without equals\n"
               "[Dcard]\n"
               "LINE1=2 ; note\n");
    CfgRead("KIV.CFG");
    ASSERT_EQ(CfgWrite("OUT.CFG"), 1);
    EXPECT_EQ(ReadBytes("OUT.CFG"),
              "; made by hand\r\n"
              "orphan=1\r\n"
              "\r\n"
              "[Dlines]\r\n"
              "DLINE1=5\r\n"
              "# other comment\r\n"
              "[ spaced ]\r\n"
              "\r\n"
              "text without equals\r\n"
              "[Dcard]\r\n"
              "LINE1=2 ; note\r\n");
    // A second pass changes nothing more.
    CfgDiscard();
    CfgRead("OUT.CFG");
    ASSERT_EQ(CfgWrite("AGAIN.CFG"), 1);
    EXPECT_EQ(ReadBytes("AGAIN.CFG"), ReadBytes("OUT.CFG"));
}

TEST_F(ConfigFileTest, EveryAllocationIsGivenBackByDiscard) {
    WriteBytes("KIV.CFG", "x\n[A]\nk=1\n[B]\n[A]\nk=2\n");
    // No CfgDiscard stands between the reads, the insertions and CfgNew, so the single one at the
    // end has to account for everything they allocated.
    CfgRead("KIV.CFG");
    CfgRead("KIV.CFG");  // a second read appends to the same list
    CfgSetInt("A", "n", 1);
    CfgSetInt("Z", "n", 2);
    CfgNew("again");
    CfgSetInt("again", "k", 3);
    // Shows that the counter moved at all; otherwise the equality after CfgDiscard would prove
    // nothing.
    EXPECT_GT(PalMemoryInUse(), memoryAtStart);
    CfgDiscard();
    EXPECT_EQ(PalMemoryInUse(), memoryAtStart);
    EXPECT_EQ(CfgList.first, nullptr);
    EXPECT_EQ(CfgList.last, nullptr);
    EXPECT_EQ(CfgGetInt("A", "k", -5), -5);
}

// Hand-edited, broken or hostile files: each loads, each value follows the rules.
struct BadInput {
    const char *name;
    // A std::string and not a C string, because some rows hold NUL bytes inside and their full
    // length must reach the file.
    std::string content;
    int16_t dline1;  // [Dlines] DLINE1, default -99
    int16_t line1;   // [Dcard] LINE1, default -99
};

// Gives 2048 bytes. As 7 is odd, b * 7 modulo 256 takes each byte value once per round, and round
// shifts the sequence by one: 0, 7, 14 and so on, then 1, 8, 15. Line ends, brackets, equals signs
// and NULs thus turn up among changing neighbours.
std::string AllBytes() {
    std::string bytes;
    for (int round = 0; round < 8; ++round) {
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>((b * 7 + round) & 0xFF);
    }
    return bytes;
}

const std::vector<BadInput> &BadInputs() {
    // After 255 x's the cut falls just before DLINE1=9, which becomes a line of its own and gives
    // 9. After 254 the first piece takes the D too, leaving LINE1=9 under Dlines, so both lookups
    // miss. Out of range, 70000 - 65536 = 4464 and -40000 + 65536 = 25536. DLINE1==5 has the value
    // =5, which does not convert, and the good line after it is not tried.
    static const std::vector<BadInput> rows = {
        {"empty file", "", -99, -99},
        {"only whitespace", " \t\r\n\n\v\f\r\n", -99, -99},
        {"no final line end", "[Dlines]\nDLINE1=6", 6, -99},
        {"CR LF line ends", "[Dlines]\r\nDLINE1=6\r\n[Dcard]\r\nLINE1=3\r\n", 6, 3},
        {"CR-only line ends make one line", "[Dlines]\rDLINE1=6\r", -99, -99},
        {"line cut at 255: the rest is a line", "[Dlines]\n" + std::string(255, 'x') +
                                                    "DLINE1=9\n", 9, -99},
        {"line cut at 255: key split", "[Dlines]\n" + std::string(254, 'x') + "DLINE1=9\n",
         -99, -99},
        {"junk past 255 leaves the value", "[Dlines]\nDLINE1=5" + std::string(300, ' ') +
                                               "junk\n", 5, -99},
        {"long number saturates", "[Dlines]\nDLINE1=" + std::string(400, '9') + "\n", -1, -99},
        {"one line of 64 KB", std::string(1 << 16, 'a') + "\n[Dlines]\nDLINE1=4\n", 4, -99},
        {"NUL ends the line's text", "[Dlines]\nDLINE1=5\0"s "7\n", 5, -99},
        {"NUL first hides the line", "[Dlines]\n\0DLINE1=5\nDLINE2=1\n"s, -99, -99},
        {"binary junk then sections", AllBytes() + "\n[Dlines]\nDLINE1=3\n[Dcard]\nLINE1=2\n",
         3, 2},
        {"out of 16 bits", "[Dlines]\nDLINE1=70000\n[Dcard]\nLINE1=-40000\n", 4464, 25536},
        {"sections without keys", "[Dlines]\n[Dcard]\n[Other]\nLINE1=3\n", -99, -99},
        {"byte order mark hides the section", "\xEF\xBB\xBF[Dlines]\nDLINE1=5\n", -99, -99},
        {"code page bytes in names", "[Dlines\xF8]\nDLINE1=5\n[Dcard]\nLINE1\xF1=1\n", -99,
         -99},
        {"value with a degree sign", "[Dlines]\nDLINE1=5\xF8\n", -99, -99},
        {"a broken first match hides a good one", "=\n[\n]\n[[Dlines]]\n[Dlines]\n==\n"
                                                  "DLINE1==5\nDLINE1=8\n", -99, -99},
        {"key lines before any section", "DLINE1=5\nLINE1=5\n", -99, -99},
        {"DOS end-of-file byte on its own line", "[Dlines]\r\nDLINE1=6\r\n\x1A", 6, -99},
    };
    return rows;
}

TEST_F(ConfigFileTest, BadInputLoadsAndFollowsTheRules) {
    for (const BadInput &row : BadInputs()) {
        SCOPED_TRACE(row.name);
        WriteBytes("KIV.CFG", row.content);
        CfgRead("KIV.CFG");
        EXPECT_EQ(CfgGetInt("Dlines", "DLINE1", -99), row.dline1);
        EXPECT_EQ(CfgGetInt("Dcard", "LINE1", -99), row.line1);
        CfgDiscard();
        // Checked for each row, so memory that was kept is reported with the name of the input
        // that caused it.
        EXPECT_EQ(PalMemoryInUse(), memoryAtStart);
        EXPECT_EQ(ReadBytes("KIV.CFG"), row.content) << "reading changed the file";
    }
}

// The zero and random devices never reach an end, so CfgRead has to turn them down by their kind
// and not by reading them. The list stays empty throughout, so no discard is needed between the
// names.
TEST_F(ConfigFileTest, SomethingOtherThanAFileIsUnreadable) {
    fs::create_directory("folder");
    ASSERT_EQ(mkfifo("fifo", 0600), 0);  // no writer: opening it must not wait
    fs::create_symlink("/dev/zero", "zeros");
    fs::create_symlink("/dev/urandom", "noise");
    for (const char *name : {"folder", "fifo", "zeros", "noise", "/dev/null", "/tmp"}) {
        SCOPED_TRACE(name);
        CfgRead(name);
        EXPECT_EQ(CfgList.first, nullptr);
    }
    WriteBytes("target", "[Dlines]\nDLINE1=3\n");  // a link to a plain file reads through
    fs::create_symlink("target", "KIV.CFG");
    CfgRead("KIV.CFG");
    EXPECT_EQ(CfgGetInt("Dlines", "DLINE1", 0), 3);
}

TEST_F(ConfigFileTest, AHugeFileReadsWritesAndDiscardsInLinearTime) {
    // Raised for this test alone; TearDown sets the default budget again.
    PalSetBudget(256u << 20);
    std::string content = std::string(1 << 20, 'a') + "\r\n[Big]\r\n";  // a 1 MB line too
    constexpr int Lines = 200000;
    for (int i = 0; i < Lines; ++i) {
        content += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    }
    content += "[Dlines]\r\nDLINE1=7\r\n";
    WriteBytes("KIV.CFG", content);
    auto start = std::chrono::steady_clock::now();
    CfgRead("KIV.CFG");
    EXPECT_EQ(CfgList.last->line, long(Entries().size()) - 1) << "numbered past 32767 too";
    EXPECT_EQ(CfgGetInt("Dlines", "DLINE1", 0), 7);
    // The value is cut to 16 bits like any other: 199999 - 3 * 65536 = 3391.
    EXPECT_EQ(CfgGetInt("Big", "key199999", 0), static_cast<int16_t>(199999));
    // Goes after key199999, the last key of Big, and so in front of [Dlines]; the read after the
    // save shows that both sections survived.
    CfgSetInt("Big", "more", 1);
    ASSERT_EQ(CfgWrite("KIV.CFG"), 1);
    CfgDiscard();
    // Covers the read, the lookups, the insertion, the save and the discard, but not building the
    // content. Work that grew with the square of 200000 lines would take some 20 billion steps and
    // miss the bound.
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    EXPECT_LT(seconds.count(), 10.0) << "200000 lines should take a fraction of a second";
    CfgRead("KIV.CFG");
    EXPECT_EQ(CfgGetInt("Big", "more", 0), 1);
    EXPECT_EQ(CfgGetInt("Dlines", "DLINE1", 0), 7);
}

// The budget of 262144 bytes leaves about 13 for each of the 20000 lines, less than the pointers
// of one CfgEntry take, so the read must run out before the file ends.
TEST_F(ConfigFileTest, AFileBeyondTheBudgetEndsThroughTheMemoryFailure) {
    PalSetBudget(256 * 1024);
    std::string content;
    for (int i = 0; i < 20000; ++i) content += "k=" + std::to_string(i) + "\n";
    WriteBytes("KIV.CFG", content);
    // The read runs in a child process, which exits with 99 and the message on its error stream.
    // The test's own list stays empty, so TearDown still finds the memory it started with.
    EXPECT_EXIT(CfgRead("KIV.CFG"), ::testing::ExitedWithCode(99), "Out of memory");
}
}  // namespace
