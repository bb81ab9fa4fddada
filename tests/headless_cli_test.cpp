// The scripted runner's interface and the program's start-up and shutdown, through kiv-headless.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/headless_run.h"
#include "tests/trace_words.h"

namespace {
// The opening lines of a run without a settings file, hence eleven answers of 0. They are compared
// by position, so a new or moved call at start-up must be entered here at its exact place. A call
// that gives a result ends in "= result". The frame is two pixels thick at the top, left and
// right, while its bottom edge runs only from x = 0 to 29.
const std::vector<std::string> StartUpTrace = {
    "GraphicsStart 1 = 1",
    "ConfigRead \"KIV.CFG\"",
    "ConfigGetInt \"Dlines\" \"DLINE1\" 0 = 0",
    "ConfigGetInt \"Dlines\" \"DLINE2\" 0 = 0",
    "ConfigGetInt \"Dcard\" \"LINE1\" 0 = 0",
    "ConfigGetInt \"Dcard\" \"LINE2\" 0 = 0",
    "ConfigGetInt \"Dcard\" \"LINE3\" 0 = 0",
    "ConfigGetInt \"Dcard\" \"LINE4\" 0 = 0",
    "ConfigGetInt \"Dcard\" \"LINE5\" 0 = 0",
    "ConfigGetInt \"Dcard\" \"LINE6\" 0 = 0",
    "ConfigGetInt \"Dcard\" \"LINE7\" 0 = 0",
    "ConfigGetInt \"Dcard\" \"LINE8\" 0 = 0",
    "ConfigGetInt \"Dcard\" \"LINE9\" 0 = 0",
    "ConfigDiscard",
    "DrawLine 0 0 639 0",
    "DrawLine 0 1 639 1",
    "DrawLine 0 2 0 199",
    "DrawLine 1 2 1 199",
    "DrawLine 639 2 639 199",
    "DrawLine 638 2 638 199",
    "DrawLine 0 199 29 199",
    "DrawLine 0 198 29 198",
    "PutImage 50 5 0 541x181",
    Call("DrawText", {35, 149, RuleOpaque, SmallFont, "Lanthanide"}),
    Call("DrawText", {35, 157, RuleOpaque, SmallFont, "Series"}),
    Call("DrawText", {35, 169, RuleOpaque, SmallFont, "Actinide"}),
    Call("DrawText", {35, 177, RuleOpaque, SmallFont, "Series"}),
    Call("DrawText", {430, 131, RuleOpaque, MediumFont, "Version 3.30"}),
    "ShowKeyLabels \"Help\" \"Info\" \"Data\" \"AllData\" \"Find\" \"MWC\" \"State\" \"Family\" "
    "\"Config\" \"Exit\"",
    "InvertBox 52 7 78 23",
};

// Only the head and the last line of the trace are pinned; what the Esc key causes in between is
// left open. The size is asserted first because the loop indexes lines up to the length of
// StartUpTrace.
TEST(StartUp, TraceFollowsTheStartUpOrderAndEscapeEndsWithTheBanner) {
    HeadlessRun run = RunHeadless("Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = run.TraceLines();
    ASSERT_GE(lines.size(), StartUpTrace.size());
    for (std::size_t i = 0; i < StartUpTrace.size(); ++i) EXPECT_EQ(lines[i], StartUpTrace[i]) << i;
    EXPECT_EQ(lines.back(), "GraphicsEnd 1");
    EXPECT_EQ(run.err, "");
    // Two banner lines, the run's only output.
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
    // back() needs a non-empty string, which the asserted count of two line ends has just ensured.
    EXPECT_EQ(run.out.back(), '\n');
}

// The whole trace is compared, not just its start: after the failed GraphicsStart there may be no
// settings read, no drawing and no GraphicsEnd. The "Fatal error: " prefix appears on standard
// error but not in the trace.
TEST(StartUp, WithoutGraphicsOnlyTheFatalLineAndStatusOne) {
    HeadlessRun run = RunHeadless("Esc", {.arguments = {"--no-graphics"}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Fatal error: KIV only runs on an HP100/200LX Palmtop\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.trace,
              "GraphicsStart 1 = 0\n"
              "FatalError \"KIV only runs on an HP100/200LX Palmtop\" 1\n");
    EXPECT_EQ(run.File("KIV.CFG"), "");
}

// Status 0 means the program ended by itself; status 3 means it still wanted a key when the script
// ran out. So "Menu Esc" gives 3, because that Esc only closes the menu, and "Menu Esc Esc" gives
// 0, because the second one reaches the main loop.
TEST(StartUp, EveryEndingKeyEndsTheLoopAndOthersDoNot) {
    struct Case {
        const char *keys;
        int status;
    } cases[] = {
        {"Esc", 0},         {"F10", 0},        {"Menu q", 0},          {"Menu Left Enter", 0},
        {"Menu Enter End Enter", 0}, {"A-F10 e x", 0}, {"a Space Tab Backspace 0x1234", 3},
        {"Menu Esc", 3},    {"Menu Esc Esc", 0},
    };
    for (const Case &c : cases) {
        HeadlessRun run = RunHeadless(c.keys);
        EXPECT_EQ(run.status, c.status) << c.keys << ": " << run.err;
        // GraphicsEnd is expected only after a normal ending; a script that runs out is recognised
        // by its message instead.
        if (c.status == 0) {
            EXPECT_EQ(run.TraceLines().back(), "GraphicsEnd 1") << c.keys;
        } else {
            EXPECT_EQ(run.err, "kiv-headless: key script ended\n") << c.keys;
        }
    }
}

// Every row goes with the valid script "Esc", so status 2 can only come from the arguments. The
// message must be a single line that names the culprit, and the empty output shows that the
// closing banner was never reached.
TEST(Runner, BadCommandLinesAreRefusedBeforeTheProgramStarts) {
    struct Case {
        std::vector<std::string> arguments;
        const char *words;  // what the message must name
    } cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--trace"}, "--trace"},
        {{"--heap", "lots"}, "lots"},
        {{"--keys-file", "/nonexistent/keys"}, "/nonexistent/keys"},
        {{"--shots", "/nonexistent/folder"}, "/nonexistent/folder"},
    };
    for (const Case &c : cases) {
        HeadlessRun run = RunHeadless("Esc", {.arguments = c.arguments, .traced = false});
        EXPECT_EQ(run.status, 2) << c.words;
        EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Lines and columns count from 1: in "Up Sideways" the U is column 1 and the S column 4. 0x12345
// is above 0xFFFF, the largest value a uint16_t key code can hold. 640 and 200 are the first
// values past the screen's edges, and +1 is refused for its sign although 1 is in range.
TEST(Runner, BadTokensNameTheTokenAndItsPlace) {
    struct Case {
        const char *keys;
        const char *words;
    } cases[] = {
        {"Up Sideways", "'Sideways' at line 1, column 4"},
        {"Up\n  0x12345", "'0x12345' at line 2, column 3"},
        {"@shot", "@shot"},
        {"@shot ../escape Esc", "../escape"},
        {"Esc @text", "@text without a name '@text' at line 1, column 5"},
        {"@text .hidden", "bad text file name '.hidden'"},
        {"F11", "'F11'"},
        // Presses: two decimal numbers on the screen, 0 <= X < 640 and 0 <= Y < 200.
        {"Click:640,0", "'Click:640,0' at line 1, column 1"},
        {"Up Click:0,200", "'Click:0,200' at line 1, column 4"},
        {"Click:-1,5", "'Click:-1,5'"},
        {"Click:+1,5", "'Click:+1,5'"},
        {"Click:5", "'Click:5'"},
        {"Click:5,", "'Click:5,'"},
        {"Click:1,2,3", "'Click:1,2,3'"},
        {"Click:0x10,5", "'Click:0x10,5'"},
        {"Click:", "'Click:'"},
    };
    // The script is checked as a whole before any key is played. "Esc @text" shows it: the Esc
    // alone would end the program with its banner, yet the output stays empty.
    for (const Case &c : cases) {
        HeadlessRun run = RunHeadless(c.keys, {.traced = false});
        EXPECT_EQ(run.status, 2) << c.keys;
        EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.keys;
    }
}

// The runner's own files: a trace that cannot be written whole, an empty trace name, a key
// script that cannot be read, a link in a screenshot's place, a NUL in a key file. Each is an
// error naming the file or the token; none is taken silently.
TEST(Runner, ItsOwnFilesAreWrittenAndReadWholeOrTheRunFails) {
    char pattern[] = "/tmp/kiv-runner-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern, shots = folder + "/shots";
    std::filesystem::create_directory(shots);
    // The three links point to files that do not exist. Writing through one would create its
    // target, which the checks after the loop look for.
    std::filesystem::create_symlink(folder + "/outside.pbm", shots + "/link.pbm");
    std::filesystem::create_symlink(folder + "/outside.png", shots + "/pnglink.png");
    std::filesystem::create_symlink(folder + "/outside.txt", shots + "/textlink.txt");
    std::ofstream(folder + "/nul.keys", std::ios::binary) << std::string("Up\n  Es\0c Esc", 13);
    // Status 2 stands for bad input or a refused file, 4 for a trace that could not be written
    // whole. /dev/full opens normally but fails every write for lack of space. When the script
    // also runs out, as with "Up", both messages appear in that order and 4 takes the place of the
    // usual 3.
    struct Case {
        const char *what;
        std::string keys;
        HeadlessOptions options;
        int status;
        std::string message;  // the whole of standard error
    } cases[] = {
        {"a trace on a full disk",
         "Esc",
         {.arguments = {"--trace", "/dev/full"}, .traced = false},
         4,
         "kiv-headless: cannot write trace file '/dev/full' completely\n"},
        {"a trace on a full disk, the script ending",
         "Up",
         {.arguments = {"--trace", "/dev/full"}, .traced = false},
         4,
         "kiv-headless: key script ended\nkiv-headless: cannot write trace file '/dev/full' "
         "completely\n"},
        {"an empty trace name",
         "Esc",
         {.arguments = {"--trace", ""}, .traced = false},
         2,
         "kiv-headless: empty file name for --trace\n"},
        {"standard input a folder",
         "",
         {.arguments = {"--keys-file", "-"}, .input = "/tmp"},
         2,
         "kiv-headless: cannot read the key script from standard input: Is a directory\n"},
        {"standard input closed",
         "",
         {.arguments = {"--keys-file", "-"}, .input = ""},
         2,
         "kiv-headless: cannot read the key script from standard input: Bad file descriptor\n"},
        {"a NUL in a key file",
         "",
         {.arguments = {"--keys-file", folder + "/nul.keys"}},
         2,
         "kiv-headless: bad key token 'Es\\x00c' at line 2, column 3\n"},
        {"a link in a screenshot's place",
         "@shot fine @shot link Esc",
         {.arguments = {"--shots", shots}},
         2,
         "kiv-headless: screenshot '" + shots + "/link.pbm' is a link; not followed\n"},
        {"a link in the place of a screenshot taken at the exit",
         "Esc @shot link",
         {.arguments = {"--shots", shots}},
         2,
         "kiv-headless: screenshot '" + shots + "/link.pbm' is a link; not followed\n"},
        {"a link in the PNG's place",
         "@shot pnglink Esc",
         {.arguments = {"--shots", shots}},
         2,
         "kiv-headless: screenshot '" + shots + "/pnglink.png' is a link; not followed\n"},
        {"a link in a text file's place",
         "@text textlink Esc",
         {.arguments = {"--shots", shots}},
         2,
         "kiv-headless: text file '" + shots + "/textlink.txt' is a link; not followed\n"},
    };
    for (const Case &c : cases) {
        HeadlessRun run = RunHeadless(c.keys, c.options);
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(run.err, c.message) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/outside.pbm"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/outside.png"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/outside.txt"));
    // In "@shot fine @shot link Esc" the first picture is complete before the second is refused,
    // and the failure does not take it back.
    EXPECT_TRUE(std::filesystem::is_regular_file(shots + "/fine.png"))
        << "shots before a link are kept";
    // A shot's PBM is written before its PNG, so a link in the PNG's place still leaves the PBM
    // behind.
    EXPECT_TRUE(std::filesystem::is_regular_file(shots + "/pnglink.pbm"));
    std::filesystem::remove_all(folder);
}

// A # drops the rest of its line. The first of the two escapes does not end the program, since F1
// comes before it; the second one does, which gives the run its status 0.
TEST(Runner, KeyNamesAreCaseInsensitiveAndCharactersAreTheirOwnCodes) {
    HeadlessRun run = RunHeadless("# a comment line\nc C 1 ; 0x2E63 f1 ESC esc # trailing");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> keys;
    // rfind with position 0 can match only at the start, so this picks the lines that begin with
    // GetKey.
    for (const std::string &line : run.TraceLines())
        if (line.rfind("GetKey", 0) == 0) keys.push_back(line);
    // A character's code has the ASCII value in its low byte: 'c' is 0x2E63 = 11875, the same as
    // the token written in hexadecimal, and 'C' is 0x2E43 = 11843. Likewise '1' is 0x0231 = 561
    // and ';' is 0x273B = 10043.
    std::vector<std::string> expected = {
        "GetKey = 11875", "GetKey = 11843",  "GetKey = 561",        "GetKey = 10043",
        "GetKey = 11875", GetKeyLine(KeyF1), GetKeyLine(KeyEscape), GetKeyLine(KeyEscape)};
    EXPECT_EQ(keys, expected);
}

// A shot is taken when the program next waits for a key, so it shows the effect of the keys before
// it and not of the one after it. "before" is the screen ahead of Menu and "bar" the one Menu
// produced. "after" follows the last Esc, when no wait is left, and is taken at the exit.
TEST(Runner, ShotsAreWrittenAtTheNextWaitOrAtTheExit) {
    HeadlessRun run = RunHeadless("@shot before Menu @shot bar Esc Esc @shot after");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<unsigned char> before = run.Shot("before"), bar = run.Shot("bar"),
                               after = run.Shot("after");
    // The sizes are asserted first, since a missing picture must not be compared or indexed below.
    ASSERT_EQ(before.size(), ShotBytes);
    ASSERT_EQ(bar.size(), ShotBytes);
    ASSERT_EQ(after.size(), ShotBytes);
    EXPECT_NE(before, bar);
    // A PNG file begins with one non-text byte followed by the letters PNG, hence the three
    // characters from position 1.
    EXPECT_EQ(run.File("after.png").substr(1, 3), "PNG");
    // The bar's window covers the top row; the first shot shows the frame there.
    EXPECT_EQ(before[0], 0xFF);
}

// The screen's text changes nothing else: the trace and the screenshots are those of the same
// keys without it.
TEST(Runner, TextsAreWrittenAtTheNextWaitOrAtTheExitAndChangeNothingElse) {
    // The script passes through several screens with shots along the way, so a side effect of the
    // text reading would have a chance to show in the trace or in one of the pictures.
    const std::string keys = "F4 @shot a x Menu Down @shot b Esc Esc F7 Enter @shot c x Esc";
    HeadlessRun plain = RunHeadless(keys);
    // One text is asked for before the first key and one after the last, which covers both the
    // next wait and the exit.
    HeadlessRun read = RunHeadless("@text start " + keys + " @text end");
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.trace, plain.trace);
    for (const char *shot : {"a", "b", "c"}) EXPECT_EQ(read.Shot(shot), plain.Shot(shot)) << shot;
    // Only the beginning of the text is fixed; rfind with position 0 returns 0 exactly when the
    // file starts with these words.
    EXPECT_EQ(read.File("start.txt").rfind("screen\n  Hydrogen, H, 1\n", 0), 0u)
        << read.File("start.txt");
    // At the exit the screen stands as the program left it: the cursor and panel hidden.
    EXPECT_EQ(read.File("end.txt").rfind("screen\n  Version 3.30\n", 0), 0u)
        << read.File("end.txt");
}

// The same keys end with status 0 when memory suffices. Here start-up still gets through on the
// small heap, and opening the menu is what runs out.
TEST(Runner, OutOfMemoryEndsWithTheFatalLineAndStatus99) {
    HeadlessRun run = RunHeadless("Menu Esc Esc", {.arguments = {"--heap", "100"}});
    EXPECT_EQ(run.status, 99);
    EXPECT_EQ(run.err, "Fatal error: PalMemFail: Out of memory !\n");
    EXPECT_EQ(run.out, "");
    // The trace ends with the call that ran out, left open.
    EXPECT_EQ(run.TraceLines().back(), "RunMenu 0 0");
}
}  // namespace
