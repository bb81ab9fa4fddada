// LoadSettings and SaveSettings: which file content gives which code, the exact file a save
// leaves, and the same seen from outside through kiv-headless and its call trace.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/memory.h"
#include "state/state.h"
#include "tests/headless_run.h"

namespace {
namespace fs = std::filesystem;

// Puts the end after every line, the last one included, so with "\r\n" the result is the full text
// of a file. The tests also call it with " | " to make a one-line label for a failure message.
std::string Lines(const std::vector<std::string> &lines, const char *end) {
    std::string text;
    for (const std::string &line : lines) text += line + end;
    return text;
}

// The file as a save leaves it, for the values now in the globals.
std::string SavedFile() {
    // Reads the globals when called, so a test compares the file with the values in force at that
    // moment. Two section names, two panel lines and nine card lines make thirteen lines;
    // CardLine[0] has no key and is left out.
    std::vector<std::string> lines = {"[Dlines]", "DLINE1=" + std::to_string(DisplayLine1),
                                      "DLINE2=" + std::to_string(DisplayLine2), "[Dcard]"};
    for (int n = 1; n <= 9; ++n) {
        lines.push_back("LINE" + std::to_string(n) + "=" + std::to_string(CardLine[n]));
    }
    return Lines(lines, "\r\n");
}

// CardLine[0] keeps its value here, so a test that changes that entry has to put it back itself.
void SetAll(int16_t value) {
    DisplayLine1 = DisplayLine2 = value;
    for (int n = 1; n <= 9; ++n) CardLine[n] = value;
}

// The lines carry no line ends: each test adds its own, and one row can serve as both an LF and a
// CR LF file.
struct EdgeRow {
    std::vector<std::string> lines;
    int16_t displayLine1;
};

// Used both by the test that calls LoadSettings directly and by the one that runs the whole
// program, so a changed row must hold for both. The rows fix these rules: blanks, quotes and a ;
// note around a number are dropped, 0x0A is hexadecimal 10, and 010 is octal 8. Trailing letters
// or no number give 0, names are case-sensitive, the first of two equal keys wins, and a key above
// its section is not found.
const std::vector<EdgeRow> &EdgeRows() {
    static const std::vector<EdgeRow> rows = {
        {{"[Dlines]", " DLINE1 = 5 "}, 5},
        {{"[Dlines]", "DLINE1='7'"}, 7},
        {{"[Dlines]", "DLINE1=7 ; note"}, 7},
        {{"[Dlines]", "DLINE1=7;note"}, 7},
        {{"[Dlines]", "DLINE1=7x"}, 0},
        {{"[Dlines]", "DLINE1="}, 0},
        {{"[Dlines]", "DLINE1=0x0A"}, 10},
        {{"[Dlines]", "DLINE1=010"}, 8},
        {{"[dlines]", "DLINE1=5"}, 0},
        {{"[Dlines]", "dline1=5"}, 0},
        {{"[Dlines]", "DLINE1=4", "DLINE1=6"}, 4},
        {{"DLINE1=5", "[Dlines]"}, 0},
    };
    return rows;
}

class SettingsFileTest : public ::testing::Test {
protected:
    // KIV.CFG is a relative name, so the working directory decides which file the settings
    // routines touch. Each test therefore works in a fresh folder of its own.
    void SetUp() override {
        home = fs::current_path();
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kiv-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        fs::current_path(folder);
        memoryAtStart = PalMemoryInUse();
    }
    // The globals outlive the test, so they go back to 0 for the next one.
    void TearDown() override {
        EXPECT_EQ(PalMemoryInUse(), memoryAtStart) << "a settings routine kept memory";
        SetAll(0);
        // Leave the folder before deleting it; otherwise the next SetUp would ask for a current
        // directory that no longer exists.
        fs::current_path(home);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the caller goes on.
    static void Write(const std::string &bytes) {
        std::ofstream("KIV.CFG", std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Read() {
        std::ifstream stream("KIV.CFG", std::ios::binary);
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        return bytes.str();
    }
    fs::path home, folder;
    std::size_t memoryAtStart = 0;
};

TEST_F(SettingsFileTest, EdgeCasesGiveTheirDisplayLine1) {
    for (const char *end : {"\n", "\r\n"}) {
        for (const EdgeRow &row : EdgeRows()) {
            SCOPED_TRACE(Lines(row.lines, " | ") + (end[0] == '\r' ? "(CR LF)" : "(LF)"));
            Write(Lines(row.lines, end));
            // No row expects 99, so a row expecting 0 passes only if LoadSettings really stored
            // the 0.
            DisplayLine1 = 99;
            LoadSettings();
            EXPECT_EQ(DisplayLine1, row.displayLine1);
        }
    }
}

TEST_F(SettingsFileTest, EachKeyLandsInItsOwnGlobal) {
    // Each LINEn holds its own n, so a swapped pair would show. The DLINE1=99 under [Other] comes
    // before the real one and would win if sections were ignored.
    Write("; hand-edited, keys out of order\n[Dcard]\nLINE9=9\nLINE1=1\nLINE5=5\nLINE3=3\n"
          "LINE2=2\nLINE4=4\nLINE6=6\nLINE8=8\nLINE7=7\n[Other]\nDLINE1=99\n"
          "[Dlines]\nDLINE2=-1\nDLINE1=17\n");
    SetAll(50);
    CardLine[0] = 50;
    LoadSettings();
    EXPECT_EQ(DisplayLine1, 17);
    EXPECT_EQ(DisplayLine2, -1);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(CardLine[n], n) << "LINE" << n;
    EXPECT_EQ(CardLine[0], 50) << "entry 0 is not a card line";
    CardLine[0] = 0;
}

TEST_F(SettingsFileTest, WithoutAFileEveryCodeIsZero) {
    SetAll(7);
    LoadSettings();
    EXPECT_EQ(DisplayLine1, 0);
    EXPECT_EQ(DisplayLine2, 0);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(CardLine[n], 0) << "LINE" << n;
}

TEST_F(SettingsFileTest, ASaveLeavesExactlyTheThirteenLinesWhateverTheFileHeld) {
    std::string longFile;
    // Far longer than the thirteen lines of a save, so a file overwritten without being cut short
    // would keep a visible tail.
    for (int i = 0; i < 2000; ++i) longFile += "[Dlines]\nDLINE1=" + std::to_string(i) + "\n";
    // The first entry stands for no file at all. The binary one needs its length of 9 spelled out,
    // because it starts with a NUL that would otherwise end the string at once.
    const std::vector<std::string> before = {
        "",
        "[Dlines]\r\nDLINE1=3\r\nDLINE2=4\r\n[Dcard]\r\nLINE1=5\r\n",
        "; my notes\n[Extra]\nkey=1\n\n[Dcard]\nLINE9=9\n  [Dlines]  \nDLINE1 = '2'\n",
        std::string("\0\xFF\x1A[\n=\r\r\r", 9),
        longFile,
    };
    DisplayLine1 = -1;
    DisplayLine2 = 17;
    // Entry 0 is only a filler that keeps card[n] in step with LINEn. LINE2 and LINE3 take the two
    // limits of int16_t.
    const int16_t card[10] = {0, 1, -32768, 32767, 0, 5, 6, 7, 8, -1};
    for (int n = 1; n <= 9; ++n) CardLine[n] = card[n];
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE("old file " + std::to_string(i));
        if (i > 0) Write(before[i]);
        SaveSettings();
        EXPECT_EQ(Read(), SavedFile());
        // The default-made iterator marks the end of the listing. Finding KIV.CFG alone shows that
        // a save leaves no helper file beside it.
        EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator("."), {}),
                  std::vector<fs::path>{"./KIV.CFG"});
    }
}

TEST_F(SettingsFileTest, WhatASaveWritesLoadsBackTheSame) {
    // The first two values go to the panel lines and LINEn takes values[n + 1], so LINE1 is 0 and
    // LINE9 is -32768.
    const int16_t values[11] = {-1, 17, 0, 1, 2, 3, 13, 14, 15, 16, -32768};
    DisplayLine1 = values[0];
    DisplayLine2 = values[1];
    for (int n = 1; n <= 9; ++n) CardLine[n] = values[n + 1];
    SaveSettings();
    // 99 is not among the values, so each match below must come from the file and not from what
    // was in memory.
    SetAll(99);
    LoadSettings();
    EXPECT_EQ(DisplayLine1, values[0]);
    EXPECT_EQ(DisplayLine2, values[1]);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(CardLine[n], values[n + 1]) << "LINE" << n;
}

TEST_F(SettingsFileTest, AFailedSaveIsSilentAndTheValuesStay) {
    // A folder under the settings name makes the write fail. The file inside also keeps a plain
    // remove from clearing the folder away, as it could with an empty one.
    fs::create_directory("KIV.CFG");
    std::ofstream("KIV.CFG/inside") << "x";
    DisplayLine1 = 5;
    CardLine[9] = -1;
    SaveSettings();
    EXPECT_EQ(DisplayLine1, 5);
    EXPECT_EQ(CardLine[9], -1);
    EXPECT_TRUE(fs::is_directory("KIV.CFG"));
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator("."), {}),
              std::vector<fs::path>{"./KIV.CFG"});
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator("KIV.CFG"), {}),
              std::vector<fs::path>{"KIV.CFG/inside"});
}

// The same from outside: the start-up trace shows what ConfigGetInt answered.
TEST(SettingsHeadless, EdgeCasesShowInTheStartUpTrace) {
    for (const EdgeRow &row : EdgeRows()) {
        SCOPED_TRACE(Lines(row.lines, " | "));
        HeadlessRun run =
            RunHeadless("Esc", {.withConfig = true, .config = Lines(row.lines, "\r\n")});
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> lines = run.TraceLines();
        std::vector<std::string> reads = TraceSlice(lines, "ConfigRead", "ConfigDiscard");
        // One ConfigRead and eleven ConfigGetInt lines; the slice stops before ConfigDiscard. The
        // size is asserted because the lines below index into it.
        ASSERT_EQ(reads.size(), 12u);
        EXPECT_EQ(reads[0], "ConfigRead \"KIV.CFG\"");
        EXPECT_EQ(reads[1], "ConfigGetInt \"Dlines\" \"DLINE1\" 0 = " +
                                std::to_string(row.displayLine1));
        EXPECT_EQ(reads[2], "ConfigGetInt \"Dlines\" \"DLINE2\" 0 = 0");
        EXPECT_EQ(run.File("KIV.CFG"), Lines(row.lines, "\r\n")) << "start-up wrote the file";
        fs::remove_all(run.folder);
    }
}

// Both display-line lists cancelled: -1 is saved for both, and the next start reads it back.
TEST(SettingsHeadless, CancelledDisplayLinesAreSavedAndReadBack) {
    // LINE2=3 survives because start-up loads it into CardLine and the save writes it out again;
    // the "; old" note has no global to live in and is lost.
    HeadlessRun run = RunHeadless("F9 Enter Esc Esc Esc",
                                  {.withConfig = true, .config = "; old\n[Dcard]\nLINE2=3\n"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> save = TraceSlice(run.TraceLines(), "ConfigNew");
    // ConfigNew, eleven ConfigSetInt, ConfigWrite and ConfigDiscard make 14. LINEn stands at index
    // n + 2, so LINE2 is save[4] and LINE9 is save[11].
    ASSERT_GE(save.size(), 14u);
    EXPECT_EQ(save[0], "ConfigNew \"KIV.CFG\"");
    EXPECT_EQ(save[1], "ConfigSetInt \"Dlines\" \"DLINE1\" -1");
    EXPECT_EQ(save[2], "ConfigSetInt \"Dlines\" \"DLINE2\" -1");
    EXPECT_EQ(save[4], "ConfigSetInt \"Dcard\" \"LINE2\" 3");
    EXPECT_EQ(save[11], "ConfigSetInt \"Dcard\" \"LINE9\" 0");
    EXPECT_EQ(save[12], "ConfigWrite \"KIV.CFG\" = 1");
    EXPECT_EQ(save[13], "ConfigDiscard");
    std::string saved = run.File("KIV.CFG");
    EXPECT_EQ(saved, "[Dlines]\r\nDLINE1=-1\r\nDLINE2=-1\r\n[Dcard]\r\nLINE1=0\r\nLINE2=3\r\n"
                     "LINE3=0\r\nLINE4=0\r\nLINE5=0\r\nLINE6=0\r\nLINE7=0\r\nLINE8=0\r\n"
                     "LINE9=0\r\n");

    // The second run gets the exact bytes the first one saved, which ties the written format to
    // the reader.
    HeadlessRun next = RunHeadless("Esc", {.withConfig = true, .config = saved});
    ASSERT_EQ(next.status, 0) << next.err;
    std::vector<std::string> reads = TraceSlice(next.TraceLines(), "ConfigGetInt");
    // This slice starts at the first ConfigGetInt, with no line ahead of it, so LINEn is at index
    // n + 1 and LINE2 is reads[3].
    ASSERT_GE(reads.size(), 4u);
    EXPECT_EQ(reads[0], "ConfigGetInt \"Dlines\" \"DLINE1\" 0 = -1");
    EXPECT_EQ(reads[1], "ConfigGetInt \"Dlines\" \"DLINE2\" 0 = -1");
    EXPECT_EQ(reads[3], "ConfigGetInt \"Dcard\" \"LINE2\" 0 = 3");
    fs::remove_all(run.folder);
    fs::remove_all(next.folder);
}
}  // namespace
