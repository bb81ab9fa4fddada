// The molecular weight calculator through kiv-headless: formulas with their subscripts and
// totals, the count list, terms at the right edge of the window, Clear, re-entry, the keys that
// move the cursor, the search from inside, the help window, and the table given back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "elements/element_tables.h"
#include "screen/screen.h"
#include "tests/headless_run.h"
#include "tests/trace_words.h"

namespace {
using namespace std::string_literals;

const std::string Blanks28(28, ' ');
const std::string TooBig =
    Call("DrawText", {120, 24, RuleOpaque, MediumFont, "Molecule too big, PRESS F3  "});

bool Starts(const std::string &line, const std::string &prefix) {
    return line.rfind(prefix, 0) == 0;
}

// The lines of a formula's symbol (y 22) and of its count (y 27) drawn at x.
std::string Symbol(int x, const std::string &text) {
    return Call("DrawText", {x, 22, RuleOpaque, MediumFont, text});
}
std::string Count(int x, const std::string &digits) {
    return Call("DrawText", {x, 27, RuleOpaque, SmallFont, digits});
}

std::string Repeat(const std::string &keys, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += " " + keys;
    return all;
}

// Keys that put the cursor on the element: 7 jumps to hydrogen, Right steps on.
std::string Walk(int element) { return "7"s + Repeat("Right", element); }

// One term: Enter on the element, then the count chosen from "1" in the count list.
std::string Term(int element, int count) {
    std::string choose = count == 99 ? " End" : Repeat("Down", count - 1);
    return " "s + Walk(element) + " Enter" + choose + " Enter";
}
const std::string H = " 7 Enter Enter", He = " 9 Enter Enter";  // a term of count 1

// The calculator's own lines: from its window's opening to its closing (of the first visit).
std::vector<std::string> CalculatorLines(const HeadlessRun &run) {
    std::vector<std::string> lines =
        TraceSlice(run.TraceLines(), Call("OpenWindow", {WinPopup, 113, 4, 400, 60}));
    if (lines.empty()) return lines;
    std::string close = "CloseWindow "s + lines[0].substr(lines[0].rfind(' ') + 1);
    auto end = std::find(lines.begin(), lines.end(), close);
    return std::vector<std::string>(lines.begin(), end);
}

struct TextCall {
    int x, y, rule, font;
    std::string text;
};

// A DrawText line taken apart; false for any other line.
bool ParseDrawText(const std::string &line, TextCall &call) {
    if (std::sscanf(line.c_str(), "DrawText %d %d %d %d", &call.x, &call.y, &call.rule,
                    &call.font) != 4)
        return false;
    std::size_t open = line.find('"'), close = line.rfind('"');
    call.text = open < close ? line.substr(open + 1, close - open - 1) : "";
    return true;
}

// The formula as drawn: symbols at y 22 and counts at y 27, blanks left out.
std::vector<std::string> Drawn(const std::vector<std::string> &lines) {
    std::vector<std::string> drawn;
    for (const std::string &line : lines) {
        TextCall call;
        if (!ParseDrawText(line, call) || call.rule != RuleOpaque || call.text == Blanks28)
            continue;
        if ((call.y == 22 && call.font == MediumFont) || (call.y == 27 && call.font == SmallFont))
            drawn.push_back(line);
    }
    return drawn;
}

std::string LastStatus(const std::vector<std::string> &lines) {
    std::string status;
    for (const std::string &line : lines)
        if (Starts(line, Call("DrawText", {120, 42, RuleXor, MediumFont}) + " "))
            status = line.substr(23);
    return status;
}

long CountOf(const std::vector<std::string> &lines, const std::string &line) {
    return std::count(lines.begin(), lines.end(), line);
}

// Every symbol and count ends inside the window's frame, which stands at x 400.
void ExpectInsideTheWindow(const std::vector<std::string> &drawn, const std::string &what) {
    for (const std::string &line : drawn) {
        TextCall call;
        ASSERT_TRUE(ParseDrawText(line, call)) << line;
        int cell = call.y == 22 ? 10 : 8;
        EXPECT_LE(call.x + cell * int(call.text.length()) - 1, 399) << what << ": " << line;
    }
}

// The table before F6 and after the calculator closes; the frame and shadow on the right of the
// window as first opened and with the formula standing.
void ExpectScreensKept(const HeadlessRun &run, const std::string &what) {
    std::vector<unsigned char> before = run.Shot("before"), ready = run.Shot("ready"),
                               full = run.Shot("full");
    ASSERT_EQ(before.size(), ShotBytes) << what;
    ASSERT_EQ(full.size(), ShotBytes) << what;
    EXPECT_TRUE(before == run.Shot("after")) << what << ": the table is given back bit for bit";
    for (int y = 4; y <= 64; ++y)
        for (int x = 400; x <= 406; ++x)
            EXPECT_EQ(ShotInk(full, x, y), ShotInk(ready, x, y)) << what << " at " << x << "," << y;
}

// The shots for ExpectScreensKept: "before" on hydrogen, "after" back on hydrogen once the
// calculator has closed.
HeadlessRun RunFormula(const std::string &keys) {
    return RunHeadless("@shot before F6 @shot ready"s + keys + " @shot full Esc 7 @shot after Esc");
}

TEST(Calculator, FormulasShowTheirTermsAndTheSinglePrecisionTotal) {
    struct Case {
        const char *name;
        std::vector<std::pair<int, int>> terms;  // element, count
        std::vector<std::string> drawn;
        const char *status;
    } cases[] = {
        {"H2O",
         {{0, 2}, {7, 1}},
         {Symbol(120, "H"), Count(132, "2"), Symbol(142, "O")},
         "\"Mwt = 18.0152\""},
        {"Ta3", {{72, 3}}, {Symbol(120, "Ta"), Count(142, "3")}, "\"Mwt = 542.8438\""},
        {"C6H12O6",
         {{5, 6}, {0, 12}, {7, 6}},
         {Symbol(120, "C"), Count(132, "6"), Symbol(142, "H"), Count(154, "12"), Symbol(174, "O"),
          Count(186, "6")},
         "\"Mwt = 180.1572\""},
        {"U99", {{91, 99}}, {Symbol(120, "U"), Count(132, "99")}, "\"Mwt = 23564.8711\""},
        {"Uub99", {{111, 99}}, {Symbol(120, "Uub"), Count(152, "99")}, "\"Mwt = 27423.0000\""},
        {"H", {{0, 1}}, {Symbol(120, "H")}, "\"Mwt = 1.0079\""},
    };
    for (const Case &c : cases) {
        std::string keys;
        for (const auto &[element, count] : c.terms) keys += Term(element, count);
        HeadlessRun run = RunFormula(keys);
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        std::vector<std::string> lines = CalculatorLines(run);
        EXPECT_EQ(Drawn(lines), c.drawn) << c.name;
        EXPECT_EQ(LastStatus(lines), c.status) << c.name;
        EXPECT_EQ(lines[3], Call("DrawText", {120, 42, RuleXor, MediumFont, "READY, F1 for Help"}))
            << c.name;
        EXPECT_EQ(lines[1],
                  "ShowKeyLabels \"Help\" \"Select\" \"Clear\" \"Find\" null null null null "
                  "null \"Quit\"")
            << c.name;
        // One count list per term, "1" to "99", titled with the symbol.
        EXPECT_EQ(CountOf(lines, "InitDialog"), long(c.terms.size())) << c.name;
        EXPECT_EQ(CountOf(lines, "AddListItem 0 -1 \"99\""), long(c.terms.size())) << c.name;
        EXPECT_EQ(CountOf(lines, "AddListItem 0 -1 \"100\""), 0) << c.name;
        std::string title = "ShowDialog 402 15 \"How Many " +
                            c.drawn[0].substr(c.drawn[0].find('"') + 1, c.drawn[0].size() -
                                              c.drawn[0].find('"') - 2) + " Atoms?\"";
        EXPECT_EQ(CountOf(lines, title), 1) << c.name << ": " << title;
        ExpectScreensKept(run, c.name);
        std::filesystem::remove_all(run.folder);
    }
}

TEST(Calculator, TheCountListTakesItsHighlightedRowWhicheverKeyEndsIt) {
    struct Case {
        const char *keys;
        int row;
    } cases[] = {
        {"Enter", 0},      {"Esc", 0},       {"F9", 0},           {"1 1 1 Enter", 11},
        {"Down F9", 1},    {"End F10", 98},  {"PgDn Enter", 10},  {"End Home Esc", 0},
        {"Up Esc", 0},     {"9 9 Enter", 89}, {"End Down Enter", 98},
    };
    for (const Case &c : cases) {
        HeadlessRun run = RunFormula(" "s + Walk(5) + " Enter " + c.keys);
        ASSERT_EQ(run.status, 0) << c.keys << ": " << run.err;
        std::vector<std::string> lines = CalculatorLines(run);
        EXPECT_EQ(CountOf(lines, "ShowDialog 402 15 \"How Many C Atoms?\""), 1) << c.keys;
        EXPECT_EQ(CountOf(lines, "GetListSelection 0 = "s + std::to_string(c.row)), 1) << c.keys;
        std::vector<std::string> drawn = {Symbol(120, "C")};
        if (c.row > 0) drawn.push_back(Count(132, std::to_string(c.row + 1)));
        EXPECT_EQ(Drawn(lines), drawn) << c.keys;
        std::filesystem::remove_all(run.folder);
    }
}

// The total the calculator shows after these terms: each one added to the single-precision
// total as count times weight.
std::string StatusAfter(const std::vector<std::pair<int, int>> &terms) {
    float total = 0.0f;
    for (const auto &[element, count] : terms)
        total = float(double(count) * double(AtomicWeight[element]) + double(total));
    char text[32];
    std::snprintf(text, sizeof text, "\"Mwt = %.4f\"", double(total));
    return text;
}

// At the right edge every term starting at x 368 or before is taken, and its count is drawn
// where it ends inside the window (x 399); a count that would reach past it gives the message
// instead and stays in the total. Past x 368 no term is taken and the total stays. 14 terms of
// count 1 (8 He, 6 H) bring FormulaX to 368.
TEST(Calculator, TermsAtTheRightEdgeStayInsideTheWindow) {
    const std::vector<std::pair<int, int>> To368 = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1},
                                                    {1, 1}, {1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1},
                                                    {0, 1}, {0, 1}};
    const std::string Last = Symbol(356, "H");  // the 14th term
    struct Case {
        const char *what;
        std::pair<int, int> term;       // after the 14 terms; {0, 0}: 21 H and an Enter
        std::vector<std::string> last;  // the last two lines of the formula drawn
        bool message;
    } cases[] = {
        {"one letter at 368, count 1", {0, 1}, {Last, Symbol(368, "H")}, false},
        {"one letter at 368, count 9", {0, 9}, {Symbol(368, "H"), Count(380, "9")}, false},
        {"one letter at 368, count 99", {0, 99}, {Symbol(368, "H"), Count(380, "99")}, false},
        {"two letters at 368, count 1", {25, 1}, {Last, Symbol(368, "Fe")}, false},
        {"two letters at 368, count 9", {25, 9}, {Symbol(368, "Fe"), Count(390, "9")}, false},
        {"two letters at 368, count 99 refused", {25, 99}, {Last, Symbol(368, "Fe")}, true},
        {"three letters at 368, count 1", {111, 1}, {Last, Symbol(368, "Uub")}, false},
        {"three letters at 368, count 9 refused", {111, 9}, {Last, Symbol(368, "Uub")}, true},
        {"three letters at 368, count 99 refused", {111, 99}, {Last, Symbol(368, "Uub")}, true},
        {"21 one-letter terms, the 22nd refused",
         {0, 0},
         {Symbol(348, "H"), Symbol(360, "H")},
         true},
    };
    for (const Case &c : cases) {
        std::vector<std::pair<int, int>> terms = To368;
        terms.push_back(c.term);
        if (c.term.second == 0) terms.assign(21, {0, 1});
        std::string keys;
        for (const auto &[element, count] : terms) keys += Term(element, count);
        if (c.term.second == 0) keys += " Enter";
        HeadlessRun run = RunFormula(keys + " Enter");  // and Enter once more: full stays full
        ASSERT_EQ(run.status, 0) << c.what << ": " << run.err;
        std::vector<std::string> lines = CalculatorLines(run), drawn = Drawn(lines);
        EXPECT_EQ(CountOf(lines, "InitDialog"), long(terms.size())) << c.what;
        ASSERT_GE(drawn.size(), 2u) << c.what;
        EXPECT_EQ(std::vector<std::string>(drawn.end() - 2, drawn.end()), c.last) << c.what;
        ExpectInsideTheWindow(drawn, c.what);
        EXPECT_EQ(CountOf(lines, TooBig), c.message ? 2 : 1) << c.what;
        // The blanks first, then the message; the total has every term taken with its count.
        auto at = std::find(lines.begin(), lines.end(), TooBig);
        ASSERT_NE(at, lines.end()) << c.what;
        EXPECT_EQ(*(at - 1), Call("DrawText", {120, 20, RuleOpaque, MediumFont, Blanks28}))
            << c.what;
        EXPECT_EQ(LastStatus(lines), StatusAfter(terms)) << c.what;
        ExpectScreensKept(run, c.what);
        std::filesystem::remove_all(run.folder);
    }
}

TEST(Calculator, ClearAndReentryStartFromReady) {
    HeadlessRun run = RunHeadless("F6 @shot ready 7"s + Repeat("Enter Enter", 21) +
                                  " Enter @shot full F3 @shot cleared Enter Enter @shot again Esc"
                                  " F6 @shot reentered Esc Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = CalculatorLines(run);
    std::vector<std::string> cleared = TraceSlice(lines, GetKeyLine(KeyF3));  // F3
    ASSERT_GE(cleared.size(), 8u);
    EXPECT_EQ(cleared[3], Call("DrawText", {120, 22, RuleOpaque, MediumFont, Blanks28}));
    EXPECT_EQ(cleared[4], Call("DrawText", {120, 27, RuleOpaque, MediumFont, Blanks28}));
    EXPECT_EQ(cleared[7], Call("DrawText", {120, 42, RuleXor, MediumFont, "READY, F1 for Help"}));
    EXPECT_EQ(Drawn(cleared), std::vector<std::string>{Symbol(120, "H")});
    EXPECT_EQ(LastStatus(cleared), "\"Mwt = 1.0079\"");
    // F3 wipes the message and the formula: the window is as first opened, bit for bit; so is
    // the second visit's.
    EXPECT_EQ(run.Shot("ready").size(), ShotBytes);
    EXPECT_FALSE(run.Shot("ready") == run.Shot("full"));
    EXPECT_TRUE(run.Shot("ready") == run.Shot("cleared"));
    EXPECT_TRUE(run.Shot("ready") == run.Shot("reentered"));
    std::string secondOpening =
        Call("OpenWindow", {WinPopup, 113, 4, 400, 60, "Molecular Wt. Calculator"});
    std::vector<std::string> second = TraceSlice(run.TraceLines(), Returning(secondOpening, 2));
    ASSERT_GE(second.size(), 4u);
    EXPECT_EQ(second[3], Call("DrawText", {120, 42, RuleXor, MediumFont, "READY, F1 for Help"}));
    std::filesystem::remove_all(run.folder);
}

TEST(Calculator, KeysMoveOnlyTheCursorAndTheSearchLeavesTheFormula) {
    struct Case {
        const char *keys;
        int element;
    } cases[] = {
        {"5", 77},      {"1", 86},            {"9", 1},           {"3", 102},
        {"7 Left", 111}, {"7 Left Right", 0}, {"9 Up", 102},      {"5 Down", 109},
        {"a z Space F5 F7 F9 Tab", 7},        {"F4 e u Enter", 91}, {"F4 Esc", 7},
        {"5 F4 a 1 Enter", 9},                {"F1 Esc 8", 27},
    };
    for (const Case &c : cases) {
        HeadlessRun run = RunHeadless("F6"s + Term(0, 2) + Term(7, 1) + " " + c.keys + " Esc Esc");
        ASSERT_EQ(run.status, 0) << c.keys << ": " << run.err;
        std::vector<std::string> lines = CalculatorLines(run);
        // The cursor of the last pass, shown before its key.
        std::string cursor;
        for (const std::string &line : lines)
            if (Starts(line, "InvertBox")) cursor = line;
        EXPECT_EQ(cursor, CursorBoxLine(c.element)) << c.keys;
        // Never the panel while the calculator runs; the formula and total stay as they were.
        for (const std::string &line : lines)
            EXPECT_FALSE(Starts(line, Call("DrawText", {PanelX, PanelNameY}) + " ")) << c.keys;
        EXPECT_EQ(Drawn(lines).size(), 3u) << c.keys;
        EXPECT_EQ(LastStatus(lines), "\"Mwt = 18.0152\"") << c.keys;
        // The search's blink in the calculator: the cursor alone, six times, each with its pause.
        std::vector<std::string> search = TraceSlice(lines, "PickList");
        if (!search.empty()) {
            if (!search[0].ends_with("= -1")) search = TraceSlice(search, "CloseDialog");
            ASSERT_GE(search.size(), 13u) << c.keys;
            for (int i = 0; i < 6; ++i) {
                EXPECT_TRUE(Starts(search[1 + 2 * i], "InvertBox")) << c.keys << " " << i;
                EXPECT_EQ(search[2 + 2 * i], "Delay 150") << c.keys << " " << i;
            }
        }
        std::filesystem::remove_all(run.folder);
    }
}

TEST(Calculator, HelpWindowListsTheKeysAndGivesTheScreenBack) {
    HeadlessRun run = RunHeadless("F6 "s + Walk(5) + " Enter Enter @shot shown F1 @shot help x "
                                  "@shot back Esc Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> help =
        TraceSlice(CalculatorLines(run), GetKeyLine(KeyF1), "CloseWindow");
    const std::vector<std::string> expected = {
        GetKeyLine(KeyF1),
        CursorBoxLine(5),
        Call("DrawText", {120, 42, RuleXor, MediumFont, "Mwt = 12.0110"}),
        Returning(
            Call("TextWidth", {MediumFont, "               then select how many of that element"}),
            510),
        Returning(Call("OpenWindow", {WinPopup, 55, 30, 585, 175, "M W C   H e l p"}), 2),
        Call("DrawText",
             {65, 50, RuleOpaque, MediumFont, "F1 ........... Molecular Wt. Calculator Help"}),
        Call("DrawText",
             {65, 65, RuleOpaque, MediumFont, "F2 or ENTER .. Selects the element at the cursor,"}),
        Call("DrawText", {65, 80, RuleOpaque, MediumFont,
                          "               then select how many of that element"}),
        Call("DrawText", {65, 95, RuleOpaque, MediumFont, "F3 ........... Clear the calculator"}),
        Call("DrawText", {65, 110, RuleOpaque, MediumFont, "F4 ........... Search for an Element"}),
        Call("DrawText",
             {65, 125, RuleOpaque, MediumFont, "ARROW Keys ... Moves the cursor to next Element"}),
        Call("DrawText",
             {65, 140, RuleOpaque, MediumFont, "#1 thru #9 ... Quickly jump around the Table"}),
        Call("DrawText",
             {65, 155, RuleOpaque, MediumFont, "F10 or ESC ... Quits the Wt. Calculator"}),
        PressAnyKeyLine,
        "GetKey = 11640",
    };
    EXPECT_EQ(help, expected);
    std::vector<std::string> lines = CalculatorLines(run);
    EXPECT_EQ(CountOf(lines, "CloseWindow 2"), 1);
    EXPECT_EQ(run.Shot("shown").size(), ShotBytes);
    EXPECT_TRUE(run.Shot("shown") == run.Shot("back"));
    EXPECT_FALSE(run.Shot("shown") == run.Shot("help"));
    std::filesystem::remove_all(run.folder);
}
}  // namespace
