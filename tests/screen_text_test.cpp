// The screen's text through kiv-headless's @text: every screen of the program in words, the
// expected words taken from the program's own tables and from the texts its trace shows it
// drawing; and nothing erased or restored away ever stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/menu_data.h"
#include "elements/element_tables.h"
#include "elements/elements.h"
#include "screen/screen.h"
#include "state/state.h"
#include "tests/headless_run.h"
#include "windows/window_pattern.h"

namespace {
// The screen's text after the keys, and the run it came from.
struct TextRun {
    // Keeping the run also keeps its folder, so a test can still read files such as KIV.CFG after
    // the words.
    HeadlessRun run;
    std::string text;
};

TextRun ReadAfter(const std::string &keys, const std::string &config = "") {
    // @text comes last in the script, so words.txt holds the screen as the keys left it. An empty
    // config means that no KIV.CFG is written and the program starts with its defaults.
    TextRun r{RunHeadless(keys + " @text words", {.withConfig = !config.empty(), .config = config}),
              ""};
    r.text = r.run.File("words.txt");
    return r;
}

std::string Words(const std::string &keys, const std::string &config = "") {
    return ReadAfter(keys, config).text;
}

// Code page 437 as the layer writes it: the degree and plus-minus signs in UTF-8.
std::string Utf8(const std::string &text) {
    std::string out;
    for (unsigned char c : text) {
        // Only these two bytes are converted; any other byte passes through unchanged.
        if (c == 0xF8) out += "\xC2\xB0";
        else if (c == 0xF1) out += "\xC2\xB1";
        else out += char(c);
    }
    return out;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// One expected line: two characters of margin, with ">" marking the highlighted row. A text that
// is empty or all spaces gives no line at all, so callers can pass blank settings and unused table
// rows without testing for them.
std::string Row(const std::string &text, bool highlighted = false) {
    std::string trimmed = Trimmed(text);
    return trimmed.empty() ? "" : (highlighted ? "> " : "  ") + Utf8(trimmed) + "\n";
}

// The lines of one section: from its heading line up to the next heading.
std::string Section(const std::string &text, const std::string &heading, int which = 0) {
    std::size_t at = 0;
    for (;;) {
        // The newline belongs to the search, so "window" finds only a window without a title and
        // not "window Element Name".
        at = text.find(heading + "\n", at);
        if (at == std::string::npos) return "";
        // `which` counts down only on a match at the start of a line, because && stops earlier
        // otherwise; 0 therefore takes the first such section.
        if ((at == 0 || text[at - 1] == '\n') && which-- == 0) break;
        ++at;
    }
    std::size_t end = at + heading.size() + 1;
    // Lines of a section start with a space or ">", while a heading starts with a letter, so the
    // first other character ends the section.
    while (end < text.size() && (text[end] == ' ' || text[end] == '>'))
        end = text.find('\n', end) + 1;
    return text.substr(at, end - at);
}

std::string Labels(const char *const *labels) {
    std::string out = "keys\n";
    // The table must have ten entries. A null one is skipped but keeps its number, so a label in
    // the last entry is still F10 after a gap.
    for (int i = 0; i < 10; ++i)
        if (labels[i]) out += "  F" + std::to_string(i + 1) + " " + labels[i] + "\n";
    return out;
}

std::string PanelLine(int element, int code, int form) {
    char line[PanelLineSize] = "";
    // The current element and its class are set before the line is formatted. These are globals of
    // the test process; the program under test runs in its own process and does not see them.
    CurrentElement = int16_t(element);
    ClassifyElement(element);
    FormatPropertyLine(code, form, line);
    return line;
}

std::string CursorWords(int e) {
    return std::string("  ") + ElementName[e] + ", " + ElementSymbol[e] + ", " +
           AtomicNumberText[e] + "\n";
}

constexpr const char *Captions = "  Version 3.30\n  Lanthanide\n  Series\n  Actinide\n  Series\n";

// The whole text expected of the main screen, in reading order: cursor words, element name, the
// two display lines, captions and keys. A display line that formats to nothing simply drops out,
// as Row returns "" for it.
std::string MainScreen(int element, int line1, int line2) {
    return "screen\n" + CursorWords(element) + Row(ElementName[element]) +
           Row(PanelLine(element, line1, PanelForm)) + Row(PanelLine(element, line2, PanelForm)) +
           Captions + Labels(MainKeyLabels);
}

std::string DisplayLines(int line1, int line2) {
    return "[Dlines]\r\nDLINE1=" + std::to_string(line1) + "\r\nDLINE2=" + std::to_string(line2) +
           "\r\n";
}

// The keys that put the cursor on an element from the start: Left and Right follow the numbers.
std::string KeysTo(int element) {
    // element counts from 0, so KeysTo(5) is five Rights and ends on carbon. Each key has a space
    // before it, which lets the result follow other keys directly.
    std::string keys;
    for (int i = 0; i < element; ++i) keys += " Right";
    return keys;
}

// A trace text back as its bytes.
std::string Unquote(const std::string &quoted) {
    std::string out;
    // The loop starts after the opening quote and stops before the closing one. An escaped
    // backslash is taken as a pair, so \\x41 gives a backslash and then x41, not the byte 0x41.
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\' && quoted[i + 1] == 'x') {
            out += char(std::stoi(quoted.substr(i + 2, 2), nullptr, 16));
            // Skips three of the four characters of \xHH; the loop's own step skips the fourth.
            i += 3;
        } else if (quoted[i] == '\\') {
            out += quoted[++i];
        } else {
            out += quoted[i];
        }
    }
    return out;
}

// The texts the program drew after the trace line starting with `after`, up to its next GetKey,
// as rows (the windows here draw one text to a line, from top to bottom).
std::string DrawnRows(const HeadlessRun &run, const std::string &after) {
    std::string rows;
    for (const std::string &line : TraceSlice(run.TraceLines(), after, "GetKey")) {
        if (line.rfind("DrawText ", 0) != 0) continue;
        // Takes everything from the first quote to the end of the line, so the quoted text must be
        // the last thing on a DrawText line. Blank texts vanish in Row, just as they do in the
        // words.
        rows += Row(Unquote(line.substr(line.find('"'))));
    }
    return rows;
}

// The rows of a '|'-separated pick-list text, '&' not drawn, from `top`, `shown` of them.
std::string PickRows(const std::string &text, int current, int top = 0, int shown = 99) {
    // Starts with one row, since n separators make n + 1 rows.
    std::vector<std::string> rows(1);
    for (char c : text) {
        if (c == '|') rows.emplace_back();
        else if (c != '&') rows.back() += c;
    }
    std::string out;
    // `current` counts from the start of the list, not from `top`: with current 17, top 10 and
    // shown 8, rows 10 to 17 come out and the last is highlighted. The end of the list cuts the
    // range short.
    for (int r = top; r < std::min<int>(top + shown, int(rows.size())); ++r)
        out += Row(rows[r], r == current);
    return out;
}

std::string MenuRows(const Menu &menu, int current) {
    std::string text;
    // The items are joined with "|" so that PickRows can split them again and drop the "&" marks
    // in the same way as for a pick list.
    for (int i = 0; i < menu.count; ++i) text += std::string(i ? "|" : "") + menu.items[i].text;
    return PickRows(text, current);
}

TEST(ScreenText, TheMainScreenReadsAsTheElementThenThePanelAtEverySetting) {
    struct Case {
        int line1, line2;
        std::string keys;
        int element;
    } cases[] = {
        {0, 0, "", 0},
        {2, 5, "Right", 1},
        {6, 11, "5", DigitJumpTable[4]},
        {17, 16, "3", DigitJumpTable[2]},
        {-1, 9, "7 Left", 111},
        {3, 10, "9 Down Down", 17},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Words(c.keys, DisplayLines(c.line1, c.line2)),
                  MainScreen(c.element, c.line1, c.line2))
            << c.keys;
    }
}

TEST(ScreenText, EachWindowReadsAsItsTitleAndLines) {
    // Card line n gets property n + 3, so the nine lines show properties 4 to 12. No two lines
    // share a setting, and a line drawn in the wrong place makes the test fail.
    std::string config = DisplayLines(1, 2) + "[Dcard]\r\n";
    for (int n = 1; n <= 9; ++n)
        config += "LINE" + std::to_string(n) + "=" + std::to_string(n + 3) + "\r\n";
    for (int element : {0, 25, 102}) {
        std::string to = KeysTo(element);
        std::string name = ElementName[element], symbol = ElementSymbol[element];
        std::string info =
            "window General Information\n" +
            Row(std::string(AtomicNumberText[element]) + " - " + name + " - " + symbol);
        for (int i = 0; i < 4; ++i) info += Row(DescriptionLines[element][i]);
        EXPECT_EQ(Section(Words(to + " F2", config), "window General Information"), info) << name;

        std::string card = "window User Datacard\n" + Row(name + " - " + symbol);
        for (int n = 1; n <= 9; ++n) card += Row(PanelLine(element, n + 3, PlainForm));
        // The run is kept because two sections of the same text are checked.
        TextRun cardRun = ReadAfter(to + " F3", config);
        EXPECT_EQ(Section(cardRun.text, "window User Datacard"), card) << name;
        EXPECT_EQ(Section(cardRun.text, "keys"), Labels(PressAnyKeyLabels));

        std::string all = "window " + name + " - " + symbol + "\n";
        for (int n = 1; n <= 17; ++n) all += Row(PanelLine(element, n, PlainForm));
        EXPECT_EQ(Section(Words(to + " F4", config), "window " + name + " - " + symbol), all)
            << name;
    }
    TextRun help = ReadAfter("F1");
    // The help text is not repeated here: what the trace says was drawn must equal what the screen
    // reads. This compares two outputs of one run, so it proves that they agree, not what the
    // wording is.
    EXPECT_EQ(Section(help.text, "window P r o g r a m   H e l p"),
              "window P r o g r a m   H e l p\n" + DrawnRows(help.run, "OpenWindow"));
    TextRun about = ReadAfter("S-F1");
    EXPECT_EQ(Section(about.text, "window A b o u t   K I V"),
              "window A b o u t   K I V\n" + DrawnRows(about.run, "OpenWindow"));
    // A fixed word as well, since the comparison above would also hold if both sides lacked it.
    EXPECT_NE(about.text.find("  Kivarra\n"), std::string::npos);
}

// Beneath a window only what it leaves uncovered is read; the degree sign is UTF-8.
TEST(ScreenText, TheScreenBeneathAWindowReadsOnlyWhatShows) {
    std::string text = Words("F4");
    // The window's own section comes first and is cut off. The cursor words, element name and
    // display lines are expected to be hidden; the captions are still readable.
    EXPECT_EQ(text.substr(text.find("screen\n")),
              "screen\n  Lanthanide\n  Series\n  Actinide\n  Series\n" + Labels(PressAnyKeyLabels));
    std::string melting = Row(PanelLine(0, 3, PlainForm));
    // Checks that the expected row really holds the converted sign before looking for it. The
    // literal is split because a hex escape takes in every hex digit that follows, and C would be
    // one.
    EXPECT_NE(melting.find("\xC2\xB0"
                           "C\n"),
              std::string::npos)
        << melting;
    EXPECT_NE(text.find(melting), std::string::npos) << text;
    // The plus-minus sign needs an element whose oxidation states contain it.
    EXPECT_NE(Words(KeysTo(5) + " F4")
                  .find("  OXIDATION STATES: [\xC2\xB1"
                        "4] 2\n"),
              std::string::npos)
        << "carbon's oxidation states";
}

TEST(ScreenText, BothViewsReadAsTheHighlightedGroupThenItsCaption) {
    struct Case {
        std::string keys, pick, words, caption;
    } cases[] = {
        {"F7", "", "", ""},
        {"F7 Enter", "",
         "Hydrogen, Helium, Nitrogen, Oxygen, Fluorine, Neon, Chlorine, Argon, Krypton, Xenon, "
         "Radon",
         "Gaseous Elements (at 30 \xF8"
         "C)"},
        {"F7 Down Enter", "", "Gallium, Bromine, Cesium, Mercury, Francium",
         "Liquid Elements (at 30 \xF8"
         "C)"},
        {"F8 g", "", "Helium, Neon, Argon, Krypton, Xenon, Radon", "Noble Gases"},
        {"F8 Down Enter", "", "Beryllium, Magnesium, Calcium, Strontium, Barium, Radium",
         "Alkali Earths"},
    };
    for (const Case &c : cases) {
        TextRun r = ReadAfter(c.keys);
        // An empty `words` marks the case where no group has been chosen and the list is still
        // open.
        if (c.words.empty()) {  // the pick list of the groups
            EXPECT_EQ(Section(r.text, "window"),
                      "window\n" + PickRows("&Gases|&Liquids|&Solids|S&ynthetic", 0));
            continue;
        }
        // The whole text is compared, so the cursor words, the element name and any rest of the
        // pick list must be gone while the view is up. Row turns the degree byte of the caption
        // into UTF-8.
        EXPECT_EQ(r.text,
                  "screen\n" + Row(c.words) + Row(c.caption) + Captions + Labels(PressAnyKeyLabels))
            << c.keys;
    }
}

TEST(ScreenText, TheMenuBarAndEachPullDownReadTopmostFirst) {
    // `pull` is the open pull-down, null for the bare bar, and `title` is the highlighted entry of
    // the bar, which stays highlighted while its menu is open.
    struct Case {
        std::string keys;
        const Menu *pull;
        int title;
    } cases[] = {
        {"Menu", nullptr, 0},
        {"Menu Down", &ElementsMenu, 0},
        {"Menu Right Down", &TableMenu, 1},
        {"Menu Right Right Down", &HelpMenu, 2},
        {"Menu Down End", &ElementsMenu, 0},
    };
    for (const Case &c : cases) {
        std::string text = Words(c.keys);
        std::string expected;
        if (c.pull) {
            // End moves to the last item; the other scripts leave the first one highlighted.
            int current = c.keys.find("End") != std::string::npos ? c.pull->count - 1 : 0;
            expected = "window\n" + MenuRows(*c.pull, current);
        }
        // The bar lies under the pull-down, so it is read second. Both sections have the bare
        // heading "window", so their order is checked by comparing everything before "screen".
        expected += "window\n" + MenuRows(MainMenuBar, c.title);
        EXPECT_EQ(text.substr(0, text.find("screen\n")), expected) << c.keys;
    }
}

TEST(ScreenText, TheConfigurationChooserAndBothDialogsRead) {
    EXPECT_EQ(Section(Words("F9"), "window"),
              "window\n" + PickRows("Configure Display Lines|Configure User Datacard", 0));
    TextRun first = ReadAfter("F9 Enter Down Down");
    // The choices are taken from the trace, where the call shows the list's full text. at(0)
    // throws when the list never opened, which fails the test at this point.
    std::string lines = TraceSlice(first.run.TraceLines(), "PickList \"Blank Display Line 1").at(0);
    // Cuts from the first quote to the quote followed by a space, both included: in PickList "ab"
    // 3 these are at 9 and 12, so 12 - 9 + 1 = 4 characters are taken.
    std::string choices =
        Unquote(lines.substr(lines.find('"'), lines.find("\" ") - lines.find('"') + 1));
    // Eight rows are visible. Two Downs highlight row 2 without scrolling.
    EXPECT_EQ(Section(first.text, "window"), "window\n" + PickRows(choices, 2, 0, 8));
    // The second list opens after the first, wherever the first ended.
    TextRun second = ReadAfter("F9 Enter Enter End");
    lines = TraceSlice(second.run.TraceLines(), "PickList \"Blank Display Line 2").at(0);
    choices = Unquote(lines.substr(lines.find('"'), lines.find("\" ") - lines.find('"') + 1));
    // End highlights row 17, so the visible rows are 10 to 17.
    EXPECT_EQ(Section(second.text, "window"), "window\n" + PickRows(choices, 17, 10, 8));
    TextRun card = ReadAfter("F9 Down Enter");
    // The temporary vector lives until the end of the whole statement, so its data() stays valid
    // while Labels reads the ten entries.
    EXPECT_EQ(card.text,
              "window Data Card Configuration\n" + DrawnRows(card.run, "OpenWindow") + "screen\n" +
                  Labels(std::vector<const char *>{"Line 1", "Line 2", "Line 3", "Line 4", "Line 5",
                                                   "Line 6", "Line 7", "Line 8", "Line 9", "View"}
                             .data()));
    // A pick list over the dialog: its rows first, then the dialog's title; every instruction
    // runs under the list, so none is read.
    TextRun line3 = ReadAfter("F9 Down Enter F3 Up");
    lines = TraceSlice(line3.run.TraceLines(), "PickList \"Make Line 3 Blank").at(0);
    choices = Unquote(lines.substr(lines.find('"'), lines.find("\" ") - lines.find('"') + 1));
    EXPECT_EQ(line3.text.substr(0, line3.text.find("screen\n")),
              "window\n" + PickRows(choices, 17, 10, 8) + "window Data Card Configuration\n");
}

std::vector<std::string> SortedNames() {
    // The names are copied into strings so that the sort compares letters; the table itself holds
    // pointers.
    std::vector<std::string> names(ElementName, ElementName + ElementCount);
    std::stable_sort(names.begin(), names.end());
    return names;
}

std::string ListRows(const std::vector<std::string> &rows, int top, int current) {
    std::string out;
    // The search lists show eleven rows. rows must reach at least to top + 10, and current counts
    // from the start of the list.
    for (int r = top; r < top + 11; ++r) out += Row(rows[std::size_t(r)], r == current);
    return out;
}

TEST(ScreenText, TheSearchListsReadBeforeAndAfterAScroll) {
    std::vector<std::string> names = SortedNames();
    // The names are sorted as they are added: hydrogen, added first, stays highlighted on top.
    int h = int(std::find(names.begin(), names.end(), "Hydrogen") - names.begin());
    std::vector<std::string> symbols(ElementSymbol, ElementSymbol + ElementCount);
    std::vector<std::string> numbers(AtomicNumberText, AtomicNumberText + ElementCount);
    struct Case {
        std::string keys, title;
        const std::vector<std::string> *rows;
        int top, current;
    } cases[] = {
        {"F5 Enter", "Element Name", &names, h, h},
        {"F5 Enter PgDn", "Element Name", &names, h, h + 10},
        {"F5 Enter PgDn PgDn", "Element Name", &names, h + 10, h + 20},
        {"F5 Enter Home Down", "Element Name", &names, 0, 1},
        {"F5 Down Enter End", "Element Symbol", &symbols, 101, 111},
        {"F5 Down Down Enter Down Down PgDn Down", "Atomic Number", &numbers, 3, 13},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Section(Words(c.keys), "window " + c.title),
                  "window " + c.title + "\n" + ListRows(*c.rows, c.top, c.current))
            << c.keys;
    }
    EXPECT_EQ(
        Section(Words("F5"), "window"),
        "window\n" +
            PickRows("&Search by Element Name|S&earch by Atomic Symbol|Se&arch by Atomic Number",
                     0));
}

std::string Weight(float total) {
    char text[32];
    // Four decimals, so a total rounded differently from the program's can already show up as a
    // different text.
    std::snprintf(text, sizeof text, "Mwt = %.4f", double(total));
    return text;
}

TEST(ScreenText, TheCalculatorReadsAsItsFormulaCountsAndWeight) {
    const std::string title = "window Molecular Wt. Calculator\n";
    // The calculator leaves the cursor words and captions readable, but not the element name or
    // the display lines. The null entries are F5 to F9, which have no label here.
    EXPECT_EQ(Words("F6"),
              title + Row("READY, F1 for Help") + "screen\n" + CursorWords(0) + Captions +
                  Labels(std::vector<const char *>{"Help", "Select", "Clear", "Find", nullptr,
                                                   nullptr, nullptr, nullptr, nullptr, "Quit"}
                             .data()));
    // Enter takes the element under the cursor and asks for its count; Down moves from 1 to 2.
    std::string count = Words("F6 Enter Down");
    EXPECT_EQ(
        Section(count, "window How Many H Atoms?"),
        "window How Many H Atoms?\n" +
            ListRows(std::vector<std::string>(AtomicNumberText, AtomicNumberText + 11), 0, 1));
    // While the count is still open, the symbol is already in the formula but no weight is shown.
    EXPECT_EQ(Section(count, "window Molecular Wt. Calculator"), title + "  H\n");

    // Water, then one more oxygen with 12 of it.
    float water = float(2.0 * double(AtomicWeight[0]));
    water = float(double(AtomicWeight[7]) + double(water));
    // Seven Rights lead from hydrogen to oxygen. The second Enter accepts the count 1, which the
    // formula leaves out: H2O.
    std::string keys = "F6 Enter Down Enter" + KeysTo(7) + " Enter Enter";
    EXPECT_EQ(Section(Words(keys), "window Molecular Wt. Calculator"),
              title + "  H2O\n" + Row(Weight(water)));
    // Twelve lies beyond the eleven rows first visible, so the count list has to scroll. The
    // second oxygen is appended as its own entry and not merged with the first, hence H2OO12.
    float more = float(12.0 * double(AtomicWeight[7]) + double(water));
    EXPECT_EQ(
        Section(Words(keys + " Enter Down Down Down Down Down Down Down Down Down Down Down Enter"),
                "window Molecular Wt. Calculator"),
        title + "  H2OO12\n" + Row(Weight(more)));

    // Twenty-one hydrogens fill the line; the next is refused and the message takes its place.
    std::string full = "F6";
    float total = 0.0f;
    for (int i = 0; i < 21; ++i) {
        // One Enter takes hydrogen, the other accepts the count 1.
        full += " Enter Enter";
        total = float(double(AtomicWeight[0]) + double(total));
    }
    EXPECT_EQ(Section(Words(full), "window Molecular Wt. Calculator"),
              title + "  " + std::string(21, 'H') + "\n" + Row(Weight(total)));
    // Refusing the atom must leave the weight of the twenty-one already entered as it was.
    EXPECT_EQ(Section(Words(full + " Enter"), "window Molecular Wt. Calculator"),
              title + Row("Molecule too big, PRESS F3") + Row(Weight(total)));
    // F3 removes both the message and the weight and brings back the opening prompt.
    EXPECT_EQ(Section(Words(full + " Enter F3"), "window Molecular Wt. Calculator"),
              title + Row("READY, F1 for Help"));
}

// Whatever closes takes its words with it: the screen reads as it did before.
TEST(ScreenText, NothingErasedOrRestoredAwayRemains) {
    // Each script below runs in a new process and a new folder, so a difference from this text can
    // come only from its own keys. All of them must end on the main screen with the starting
    // element and settings.
    std::string start = Words("");
    for (const char *keys :
         {"F1 x", "S-F1 x", "F2 x", "F3 x", "F4 x", "F7 Esc", "F7 Enter x", "F8 End Enter x",
          "Menu Esc", "Menu Down Right Right Esc Esc", "F5 Esc", "F5 Enter Enter 7", "F6 Esc",
          "F6 Enter Enter F1 x F3 F4 Esc Esc", "F9 Esc", "F9 Down Enter F10 x F2 Esc Esc",
          "F9 Enter Enter Enter", "F6 Enter Enter Enter Enter F3 Esc"}) {
        EXPECT_EQ(Words(keys), start) << keys;
    }
}

// The element the main screen reads, from its cursor words "Name, Symbol, Number".
int ElementRead(const std::string &text) {
    std::size_t at = text.find("screen\n  ");
    if (at == std::string::npos) return -1;
    // 9 is the length of "screen", its newline and the two spaces of margin. In "Hydrogen, H, 1"
    // the last comma leads to 1, which gives index 0; text without a comma gives -1.
    std::string line = text.substr(at + 9, text.find('\n', at + 9) - at - 9);
    std::size_t comma = line.rfind(", ");
    return comma == std::string::npos ? -1 : std::atoi(line.c_str() + comma + 2) - 1;
}

bool OnMainScreen(const std::string &text) {
    // Windows are read before the screen, so a text that starts with "screen" has none open. The
    // key labels rule out the two views, which also start so but show other labels.
    return text.rfind("screen\n", 0) == 0 &&
           text.find(Labels(MainKeyLabels)) != std::string::npos && ElementRead(text) >= 0;
}

// Random keys in every window and tool, then Escapes until the main screen is back: its words
// are then those of a fresh start on the same element with the same settings.
TEST(ScreenText, AfterRandomKeysTheMainScreenReadsAsAFreshOne) {
    const char *const keys[] = {"F1",
                                "F2",
                                "F3",
                                "F4",
                                "F5",
                                "F6",
                                "F7",
                                "F8",
                                "F9",
                                "S-F1",
                                "Up",
                                "Down",
                                "Left",
                                "Right",
                                "Home",
                                "End",
                                "PgUp",
                                "PgDn",
                                "Enter",
                                "Space",
                                "Tab",
                                "Backspace",
                                "1",
                                "5",
                                "9",
                                "a",
                                "g",
                                "s",
                                "m",
                                "Menu",
                                "Click:300,100",
                                "Click:470,40",
                                "WheelDown"};
    int checked = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        // The seed fixes the script: the standard defines the numbers of mt19937 exactly, and the
        // plain remainder below keeps library-dependent distributions out. A failing seed can
        // therefore be played again.
        std::mt19937 random(seed);
        std::string script;
        for (int i = 0; i < 60; ++i) {
            script += std::string(" ") + keys[random() % std::size(keys)];
        }
        // Only the menu's Quit ends the program among these keys; Escape on the main screen
        // would: one more Escape each time until the main screen is back.
        TextRun end = ReadAfter(script);
        // Status 0 means the program ended by itself, so there is no screen left to compare.
        // Status 3 is the normal end here: the script ran out while the program waited for a key.
        if (end.run.status == 0) continue;  // the menu's Quit chosen
        // A finished run cannot be continued, so each try plays the whole script again with one
        // more Escape. Eight tries bound the loop, and it also stops as soon as a run ends with
        // another status.
        for (int escapes = 0; escapes < 8 && !OnMainScreen(end.text) && end.run.status == 3;
             ++escapes) {
            script += " Esc";
            end = ReadAfter(script);
        }
        ASSERT_EQ(end.run.status, 3) << "seed " << seed << ":" << script;
        ASSERT_TRUE(OnMainScreen(end.text)) << "seed " << seed << ":" << script << "\n" << end.text;
        int element = ElementRead(end.text);
        // Random keys may have changed the settings, so the fresh run gets the KIV.CFG this run
        // left. If there is none, the text is "" and the fresh run starts without one too.
        std::string config = end.run.File("KIV.CFG");
        EXPECT_EQ(end.text, Words(KeysTo(element), config)) << "seed " << seed << ":" << script;
        ++checked;
    }
    // Seeds that chose Quit were skipped; at least 16 of the 24 must have reached the comparison,
    // or the test would pass while checking little.
    EXPECT_GE(checked, 16);
}
}  // namespace
