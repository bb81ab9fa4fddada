// The configuration dialogs through kiv-headless: the pick lists offered, the codes stored, the
// file every way out of a dialog writes, and the data-card dialog's keys and preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "tests/headless_run.h"
#include "tests/trace_words.h"

namespace {


// The eleven codes in file order: the two display lines, then card lines 1 to 9.
using Codes = std::vector<int>;

// Exactly what a save writes.
std::string SavedFile(const Codes &codes) {
    // Indexes codes 0 to 10 unchecked, so a vector shorter than eleven is read past its end. The
    // two display codes come first under [Dlines], with CRLF ends and no spaces around the equals
    // sign, because the tests compare whole files byte for byte.
    std::string text = "[Dlines]\r\nDLINE1=" + std::to_string(codes[0]) + "\r\nDLINE2=" +
                       std::to_string(codes[1]) + "\r\n[Dcard]\r\n";
    // Card line n sits at index n + 1, behind the two display codes: LINE1 is codes[2] and LINE9
    // is codes[10].
    for (int n = 1; n <= 9; ++n)
        text += "LINE" + std::to_string(n) + "=" + std::to_string(codes[n + 1]) + "\r\n";
    return text;
}

// A run given default options instead starts without a configuration file, and a save then shows
// eleven zeros.
HeadlessOptions WithFile(const std::string &text) { return {.withConfig = true, .config = text}; }

// The trace line of a pick list offering the properties under the given blank row.
std::string PickLine(const std::string &blankRow, int x, int y, int result) {
    // The order matters: the blank row is row 0, so a property's place here, counted from 1, is
    // both its row and the code stored for it. Atomic Number gives 1, Density 5 and Typical Use
    // 17.
    const char *properties[] = {
        "Atomic Number",        "Atomic Weight",          "Melting Point",     "Boiling Point",
        "Density",              "Electron Configuration", "Oxidation States",  "Specific Heat",
        "Electronegativity",    "Natural State",          "Family",            "Crystal Structure",
        "Acid/Base Properties", "Electrical Conductance", "Discoverer",        "Date Discovered",
        "Typical Use"};
    std::string text = blankRow;
    for (const char *property : properties) text += std::string("|") + property;
    // The result is the row taken, or -1 when the list was left with Escape.
    return "PickList \"" + text + "\" " + std::to_string(x) + " " + std::to_string(y) +
           " 0 8 = " + std::to_string(result);
}

// The trace of one complete save: a new configuration, eleven values in the order of Codes, the
// write with its result of 1, then the discard. Like SavedFile it needs eleven codes. Comparing
// with the whole list also catches a value that is set twice, left out or set in another order.
std::vector<std::string> SaveCalls(const Codes &codes) {
    const char *keys[] = {"\"Dlines\" \"DLINE1\"", "\"Dlines\" \"DLINE2\"", "\"Dcard\" \"LINE1\"",
                          "\"Dcard\" \"LINE2\"",   "\"Dcard\" \"LINE3\"",   "\"Dcard\" \"LINE4\"",
                          "\"Dcard\" \"LINE5\"",   "\"Dcard\" \"LINE6\"",   "\"Dcard\" \"LINE7\"",
                          "\"Dcard\" \"LINE8\"",   "\"Dcard\" \"LINE9\""};
    std::vector<std::string> calls = {"ConfigNew \"KIV.CFG\""};
    for (int i = 0; i < 11; ++i)
        calls.push_back(std::string("ConfigSetInt ") + keys[i] + " " + std::to_string(codes[i]));
    calls.push_back("ConfigWrite \"KIV.CFG\" = 1");
    calls.push_back("ConfigDiscard");
    return calls;
}

// Counts by prefix, since rfind from position 0 can match only at the start of a line. "ConfigNew"
// therefore counts the line whatever file name follows it.
long Count(const std::vector<std::string> &lines, const std::string &start) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string &line) { return line.rfind(start, 0) == 0; });
}

const char *const MainLabels =
    "ShowKeyLabels \"Help\" \"Info\" \"Data\" \"AllData\" \"Find\" \"MWC\" \"State\" \"Family\" "
    "\"Config\" \"Exit\"";
// Besides being an expected line, this marks where a trace slice of the dialog begins, so it has
// to differ from MainLabels.
const char *const CardLabels =
    "ShowKeyLabels \"Line 1\" \"Line 2\" \"Line 3\" \"Line 4\" \"Line 5\" \"Line 6\" \"Line 7\" "
    "\"Line 8\" \"Line 9\" \"View\"";

// Loaded before every dialog run: distinct codes, so a code a dialog must keep is seen kept.
const Codes Loaded = {3, 4, 9, 8, 7, 6, 5, 4, 3, 2, 1};
// Must stay below Loaded: objects in one source file are initialised in the order they are
// defined, and this one reads Loaded's elements.
const std::string LoadedFile = SavedFile(Loaded);

// Both lists start at row 0 and wrap at either end of their 18 rows. In the last case End reaches
// 17 and Down wraps to 0; in the second list Home gives 0, Up wraps to 17 and a second Up gives
// 16. PgDn from row 0 lands on 7.
TEST(ConfigureDisplayLines, BothListsAreOfferedTheirRowsAreStoredAndTheFileIsWritten) {
    struct Case {
        const char *keys;  // in the two lists
        int first, second;
    } cases[] = {
        {"Enter Enter", 0, 0},
        {"Down Down Enter Down Down Down Down Down Enter", 2, 5},
        {"Esc Enter", -1, 0},  // Escape stores -1, and the second list still comes
        {"Esc Esc", -1, -1},
        {"Up Enter PgDn Enter", 17, 7},
        {"End Down Enter Home Up Up Enter", 0, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        // F9 Enter takes the first row of the configuration list, and the last Esc ends the
        // program on the main screen. The comment and the [Other] section are put before the known
        // keys so that the comparison of the file shows they are gone.
        HeadlessRun run = RunHeadless(std::string("F9 Enter ") + c.keys + " Esc",
                     WithFile("; dropped by a save\r\n[Other]\r\nX=1\r\n" + LoadedFile));
        ASSERT_EQ(run.status, 0) << run.err;
        // The nine card codes must come through from the loaded file unchanged, although this
        // dialog offers no way to edit them.
        Codes saved = Loaded;
        saved[0] = c.first;
        saved[1] = c.second;
        std::vector<std::string> expected = {
            "PickList \"Configure Display Lines|Configure User Datacard\" 200 80 0 0 = 0",
            "ShowKeyLabels null null null null null null null null null null",
            PickLine("Blank Display Line 1", 30, 45, c.first),
            PickLine("Blank Display Line 2", 335, 45, c.second)};
        for (const std::string &call : SaveCalls(saved)) expected.push_back(call);
        expected.push_back(MainLabels);
        // The slice begins with the PickList line and stops short of the InvertBox line, so the
        // restored main labels are its last entry.
        std::vector<std::string> dialog = TraceSlice(run.TraceLines(), "PickList", "InvertBox");
        EXPECT_EQ(dialog, expected);
        EXPECT_EQ(run.File("KIV.CFG"), SavedFile(saved));
    }
}

// No file is supplied, so both panel lines start blank and the values shown are those of hydrogen,
// the element at the start. Each case is checked twice: right after the dialog, and in a second
// run that reads the file the first one wrote.
TEST(ConfigureDisplayLines, ThePanelShowsTheNewLinesAndSoDoesTheNextStart) {
    const std::string blank(35, ' ');
    struct Case {
        const char *keys;
        std::string line1, line2;
    } cases[] = {
        {"Down Down Enter Down Down Down Down Down Enter",
         "ATOMIC WEIGHT: 1.0079" + std::string(16, ' '),
         "DENSITY: 0.07 g/ml" + std::string(19, ' ')},
        {"Esc Down Enter", blank, "ATOMIC NUMBER: 1" + std::string(18, ' ')},
        {"Enter Enter", blank, blank},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessRun run =
            RunHeadless(std::string("@shot before F9 Enter ") + c.keys + " @shot after Esc");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> next = TraceSlice(run.TraceLines(), "ConfigWrite", "GetKey");
        // Stops the test before size() - 2 can wrap round on a trace that is too short.
        ASSERT_GE(next.size(), 6u);
        // Indexed from the back because the two panel lines are the last things drawn before the
        // program waits for a key.
        EXPECT_EQ(next[next.size() - 2],
                  Call("DrawText", {PanelX, PanelLine1Y, RuleXor, SmallFont, c.line1}));
        EXPECT_EQ(next.back(),
                  Call("DrawText", {PanelX, PanelLine2Y, RuleXor, SmallFont, c.line2}));
        // The dialog has no window: only the panel's lines changed, and blank ones change nothing.
        bool blankLines = c.line1 == blank && c.line2 == blank;
        // An equality between two truths: the pictures must match in the case with both lines
        // blank and must differ in the other two. Spaces drawn with the XOR rule flip no pixels.
        EXPECT_EQ(run.Shot("before") == run.Shot("after"), blankLines);

        // Only the file passes from the first run to this one, so the text below can come only
        // from the codes stored in it.
        HeadlessRun again = RunHeadless("Esc", WithFile(run.File("KIV.CFG")));
        ASSERT_EQ(again.status, 0) << again.err;
        std::vector<std::string> start = TraceSlice(again.TraceLines(), "InvertBox", "GetKey");
        ASSERT_EQ(start.size(), 4u);
        EXPECT_EQ(start[2], Call("DrawText", {PanelX, PanelLine1Y, RuleXor, SmallFont, c.line1}));
        EXPECT_EQ(start[3], Call("DrawText", {PanelX, PanelLine2Y, RuleXor, SmallFont, c.line2}));
    }
}

// F9 Down Enter, the keys in the data-card dialog, its closing Escape, then the keys on the main
// screen before the program's closing Escape.
std::string InCardDialog(const std::string &keys, const std::string &after = "") {
    // The keys must leave the dialog itself in front, with any pick list or preview they opened
    // closed again; otherwise the first Esc closes that instead and the last one no longer ends
    // the program.
    return "F9 Down Enter " + keys + " Esc " + after + " Esc";
}

TEST(ConfigureDataCard, OpensItsWindowWithTheInstructionsAndTheLineLabels) {
    HeadlessRun run = RunHeadless(InCardDialog(""));
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> expected = {
        Returning(Call("OpenWindow", {WinPopup, 30, 1, 600, 188, "Data Card Configuration"}), 1),
        Call("DrawText", {110, 40, RuleOpaque, LargeFont, "INSTRUCTIONS"}),
        Call("DrawText", {70, 60, RuleOpaque, MediumFont, "Press F1 - F9 to configure a line."}),
        Call("DrawText",
             {70, 80, RuleOpaque, MediumFont, "Then: UP/DOWN arrow keys and ENTER, selects the"}),
        Call("DrawText", {70, 95, RuleOpaque, MediumFont, "property to display in a line"}),
        Call("DrawText",
             {70, 115, RuleOpaque, MediumFont, "Press F10 to view the current Data Card Setup."}),
        Call("DrawText", {70, 135, RuleOpaque, MediumFont, "Press ESC when done."}),
        CardLabels,
        GetKeyLine(KeyEscape)};
    // The parentheses matter: Codes(11, 0) is eleven zeros, while braces would make a vector of
    // just the two values 11 and 0. The save is expected between the Escape and the closing of
    // window 1, even though nothing was chosen.
    for (const std::string &call : SaveCalls(Codes(11, 0))) expected.push_back(call);
    expected.push_back("CloseWindow 1");
    expected.push_back(MainLabels);
    EXPECT_EQ(TraceSlice(run.TraceLines(), "OpenWindow", "InvertBox"), expected);
}

// Function key n changes index n + 1 of the codes and leaves the others as loaded, so F3 changes
// the fifth value. Escape in a list stores -1. F1 used twice gives 1 and then 0, which shows that
// the list reopens at the blank row, not at the line's current code.
TEST(ConfigureDataCard, EachFunctionKeyChoosesItsOwnLine) {
    std::string everyLine;  // F1 Down Enter, F2 Down Down Enter, ...: line n gets code n
    for (int n = 1; n <= 9; ++n) {
        everyLine += " F" + std::to_string(n);
        for (int d = 0; d < n; ++d) everyLine += " Down";
        everyLine += " Enter";
    }
    struct Case {
        std::string keys;
        std::vector<std::string> picks;
        Codes saved;
    } cases[] = {
        // Up from "Make Line 3 Blank" wraps to the last row.
        {"F3 Up Enter", {PickLine("Make Line 3 Blank", 165, 25, 17)},
         {3, 4, 9, 8, 17, 6, 5, 4, 3, 2, 1}},
        {"F5 Esc", {PickLine("Make Line 5 Blank", 165, 25, -1)},
         {3, 4, 9, 8, 7, 6, -1, 4, 3, 2, 1}},
        {"F1 Down Enter F1 Enter",
         {PickLine("Make Line 1 Blank", 165, 25, 1), PickLine("Make Line 1 Blank", 165, 25, 0)},
         {3, 4, 0, 8, 7, 6, 5, 4, 3, 2, 1}},
        {everyLine, {}, {3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    // Fills in the picks for the everyLine case, which has to remain the fourth entry, index 3.
    for (int n = 1; n <= 9; ++n)
        cases[3].picks.push_back(
            PickLine("Make Line " + std::to_string(n) + " Blank", 165, 25, n));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessRun run = RunHeadless(InCardDialog(c.keys), WithFile(LoadedFile));
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> lines = run.TraceLines(), picks;
        // The prefix leaves out the F9 list that opened the dialog, which is a PickList line too.
        for (const std::string &line : lines)
            if (line.rfind("PickList \"Make", 0) == 0) picks.push_back(line);
        EXPECT_EQ(picks, c.picks);
        // Saved once, as the dialog ends, before its window closes.
        std::vector<std::string> save = TraceSlice(lines, "ConfigNew", "CloseWindow");
        std::vector<std::string> expected = SaveCalls(c.saved);
        EXPECT_EQ(save, expected);
        // One save even in the case where nine lines were changed.
        EXPECT_EQ(Count(lines, "ConfigNew"), 1);
        EXPECT_EQ(run.File("KIV.CFG"), SavedFile(c.saved));
    }
}

// Reaches the last row in two ways, by Up from the top and by End, and compares the pictures. F3
// is used both times, so the list has the same title row and the same place.
TEST(ConfigureDataCard, UpFromTheBlankRowHighlightsTypicalUseAtTheBottom) {
    HeadlessRun run =
        RunHeadless(InCardDialog("F3 @shot top Up @shot up Enter F3 End @shot end Enter"));
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<unsigned char> top = run.Shot("top"), up = run.Shot("up"), end = run.Shot("end");
    ASSERT_EQ(top.size(), ShotBytes);
    EXPECT_EQ(up, end);  // the same rows shown, the same one highlighted
    EXPECT_NE(up, top);
    // The list's last visible row, y 145 to 161, is the highlighted black band; the first is not.
    EXPECT_EQ(ShotInk(up, 168, 160), 1);
    EXPECT_EQ(ShotInk(up, 168, 28), 0);
    EXPECT_EQ(ShotInk(top, 168, 160), 0);
    EXPECT_EQ(ShotInk(top, 168, 28), 1);
    EXPECT_EQ(run.File("KIV.CFG"), SavedFile({0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0}));
}

// The configuration window is handle 1 and the preview handle 2, which is how the trace tells
// their closings apart. The preview shows ATOMIC NUMBER: 1, the code just chosen with F1, while no
// ConfigNew has happened yet.
TEST(ConfigureDataCard, F10PreviewsTheChoicesSoFarOverTheWindowBeforeAnythingIsSaved) {
    HeadlessRun run =
        RunHeadless(InCardDialog("F1 Down Enter @shot dialog F10 @shot card Esc @shot back"));
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = run.TraceLines();
    std::vector<std::string> card = TraceSlice(lines, Call("OpenWindow", {WinPopupBold}), "GetKey");
    ASSERT_GE(card.size(), 3u);
    EXPECT_EQ(card[0],
              Returning(Call("OpenWindow", {WinPopupBold, 209, 1, 431, 188, "User Datacard"}), 2));
    EXPECT_EQ(card[2], Call("DrawText", {224, 37, RuleOpaque, MediumFont, "ATOMIC NUMBER: 1"}));
    // The preview closes before the dialog saves, and the dialog's labels come back.
    std::vector<std::string> after = TraceSlice(lines, "CloseWindow 2", "ConfigNew");
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(after[1], CardLabels);
    EXPECT_EQ(after[2], GetKeyLine(KeyEscape));
    // A slice stops at its end marker, so a preview opened after the save began would make the
    // first slice shorter. Equal sizes mean that none was.
    EXPECT_EQ(TraceSlice(lines, "ConfigNew", Call("OpenWindow", {WinPopupBold})).size(),
              TraceSlice(lines, "ConfigNew").size());
    std::vector<unsigned char> dialog = run.Shot("dialog");
    // Without this, two missing pictures would compare as equal.
    ASSERT_EQ(dialog.size(), ShotBytes);
    EXPECT_EQ(run.Shot("back"), dialog);  // the configuration window exactly as it was
    // Shows that the preview really changed the screen, which gives the equality above its weight.
    EXPECT_NE(run.Shot("card"), dialog);
}

TEST(ConfigureDataCard, OnlyTheFunctionKeysAndEscapeAct) {
    // Enter, letters, digits, arrows, paging keys and other function-key codes; 0x3B01 carries a
    // character and so is that character, not F1.
    HeadlessRun run =
        RunHeadless(InCardDialog("@shot before Enter a Z 1 Up Down Left Right Home End PgUp PgDn "
                                 "Space Tab Backspace Menu A-F10 S-F1 0x5500 0x5E00 0x6800 0x8500 "
                                 "0x3B01 0x0000 @shot after"),
                    WithFile(LoadedFile));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Shot("before"), run.Shot("after"));
    std::vector<std::string> keys = TraceSlice(run.TraceLines(), CardLabels, "ConfigNew");
    // The string holds 24 keys without effect, and the closing Escape makes 25. Each adds two
    // trace lines, the labels and the key read, so a key that opened or drew something would upset
    // the count. A key added above needs this number raised.
    ASSERT_EQ(keys.size(), 2u * 25);
    // Even entries are the labels, shown again before each read; odd entries are the keys.
    for (std::size_t i = 0; i < keys.size(); i += 2) {
        EXPECT_EQ(keys[i], CardLabels);
        EXPECT_EQ(keys[i + 1].rfind("GetKey = ", 0), 0u) << keys[i + 1];
    }
    EXPECT_EQ(keys.back(), GetKeyLine(KeyEscape));
    EXPECT_EQ(run.File("KIV.CFG"), LoadedFile);
}

// Thirteen lines are the two section headings and the eleven values. Keys absent from the file are
// saved as 0. Spaces, a trailing comment and quotes are accepted on reading, so "LINE2 = 5 ; note"
// gives 5 at index 3. Codes outside the lists, such as 99, are written back as they were read, not
// corrected.
TEST(ConfigureDataCard, EscapeAtOnceStillWritesExactlyTheThirteenLines) {
    struct Case {
        const char *name;
        bool withFile;
        std::string file;
        Codes saved;
    } cases[] = {
        {"no file yet", false, "", Codes(11, 0)},
        {"comments, other sections, blanks and LF ends", true,
         "; my settings\n\n[Dcard]\nLINE2 = 5 ; note\n[Extra]\nKEY=1\n[Dlines]\nDLINE2='7'\n",
         {0, 7, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
        {"cancelled and hand-edited codes", true,
         "[Dlines]\r\nDLINE1=-1\r\n[Dcard]\r\nLINE1=99\r\nLINE9=-1\r\n",
         {-1, 0, 99, 0, 0, 0, 0, 0, 0, 0, -1}},
        {"the file as a save leaves it", true, LoadedFile, Loaded},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both pictures are taken on the main screen, one before F9 and one after the dialog's own
        // Escape.
        HeadlessRun run = RunHeadless("@shot before " + InCardDialog("", "@shot after"),
                     c.withFile ? WithFile(c.file) : HeadlessOptions{});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.File("KIV.CFG"), SavedFile(c.saved));
        EXPECT_EQ(TraceSlice(run.TraceLines(), "ConfigNew", "CloseWindow"), SaveCalls(c.saved));
        EXPECT_EQ(run.Shot("before"), run.Shot("after"));  // the table screen is back
    }
}
}  // namespace
