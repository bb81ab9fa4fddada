// The States and Families views through kiv-headless: which cells each group inverts, its
// caption, the exact undo that leaves the screen as it was, and Escape in the pick lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "elements/element_tables.h"
#include "platform/windows.h"
#include "screen/cell_table.h"
#include "screen/screen.h"
#include "tests/headless_run.h"
#include "tests/trace_words.h"

namespace {
using Shot = std::vector<unsigned char>;

const char BlankLabels[] = "ShowKeyLabels null null null null null null null null null null";
const std::string Blanks36(36, ' '), Blanks27(27, ' ');
const char StatesList[] = "\"&Gases|&Liquids|&Solids|S&ynthetic\"";
const char FamiliesList[] =
    "\"Alkali &Metals|Alkali &Earths|&Transition Metals|&Other Metals|&Nonmetals|&Halogens|"
    "Noble &Gases|&Rare Earths\"";

int IndexOf(const std::string &symbol) {
    for (int i = 0; i < ElementCount; ++i)
        if (symbol == ElementSymbol[i]) return i;
    ADD_FAILURE() << "no element " << symbol;
    return 0;
}

// Elements by symbol ("H He") and by index ranges ("20-29"), as the group lists name them.
std::set<int> Elements(const std::string &names) {
    std::set<int> elements;
    std::istringstream words(names);
    std::string word;
    while (words >> word) {
        int first = 0, last = 0;
        if (std::sscanf(word.c_str(), "%d-%d", &first, &last) == 2) {
            for (int i = first; i <= last; ++i) elements.insert(i);
        } else {
            elements.insert(IndexOf(word));
        }
    }
    return elements;
}

std::set<int> AllBut(const std::set<int> &leftOut) {
    std::set<int> elements;
    for (int i = 0; i < ElementCount; ++i)
        if (!leftOut.count(i)) elements.insert(i);
    return elements;
}

// How many pixels of the rectangle differ between the two screens.
int Changed(const Shot &a, const Shot &b, int x1, int y1, int x2, int y2) {
    int changed = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) changed += ShotInk(a, x, y) != ShotInk(b, x, y);
    return changed;
}

void Invert(Shot &shot, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) shot[ScreenRowBytes * y + x / 8] ^= uint8_t(0x80 >> (x % 8));
}

// The view's calls: from its blank key labels to the main loop's labels after it.
std::vector<std::string> ViewCalls(const std::vector<std::string> &lines) {
    return TraceSlice(lines, BlankLabels, "ShowKeyLabels \"Help\"");
}

// The screen before the view without the cursor: the last box the command loop inverted before
// the view is the cursor it hid.
Shot Bare(const Shot &before, const std::vector<std::string> &lines) {
    Shot bare = before;
    std::string cursor;
    for (const std::string &line : lines) {
        if (line == BlankLabels) break;
        if (line.rfind("InvertBox ", 0) == 0) cursor = line;
    }
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (std::sscanf(cursor.c_str(), "InvertBox %d %d %d %d", &x1, &y1, &x2, &y2) == 4)
        Invert(bare, x1, y1, x2, y2);
    else
        ADD_FAILURE() << "no cursor before the view";
    return bare;
}

// A rectangle of a group, stated by its corner cells: from the cursor box of `first` to that of
// `last`, the gutters between them included; some start in the gutter above their top row, some
// end one pixel below their bottom row.
enum Stretch { Exact, GutterAbove, PixelBelow };
struct Block {
    const char *first, *last;
    Stretch stretch = Exact;
};

struct GroupCase {
    const char *name;
    const char *keys;  // moves, the view's key and the choice in its pick list
    const char *list;
    int row;
    std::string caption;  // as drawn, 27 characters
    std::set<int> cells;
    std::vector<Block> blocks;
};

// The screen with the group's blocks inverted, their pixels computed from the cell table.
Shot WithBlocks(Shot shot, const std::vector<Block> &blocks) {
    for (const Block &block : blocks) {
        int first = IndexOf(block.first), last = IndexOf(block.last);
        int y1 = CellYOf(first) - (block.stretch == GutterAbove ? CellGutterY : 0);
        int y2 = CellYOf(last) + CursorHeight - 1 + (block.stretch == PixelBelow ? 1 : 0);
        Invert(shot, CellXOf(first), y1, CellXOf(last) + CursorWidth - 1, y2);
    }
    return shot;
}

// The pixels above the key-label bar that differ between the two screens, but for the panel,
// which the selection's hiding, the view's blanks and its caption change (x 120 to 407, y 28 to
// 60).
int ChangedOutsideThePanel(const Shot &a, const Shot &b) {
    int changed = 0;
    for (int y = 0; y < WinLabelBarY; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            bool panel = x >= PanelX && x < PanelX + 36 * 8 && y >= PanelNameY &&
                         y < PanelLine2Y + 8;
            changed += !panel && ShotInk(a, x, y) != ShotInk(b, x, y);
        }
    }
    return changed;
}

std::vector<GroupCase> GroupCases() {
    std::set<int> gases = Elements("H He N O F Ne Cl Ar Kr Xe Rn");
    std::set<int> liquids = Elements("Cs Fr Hg Ga Br");
    std::set<int> unions = gases;
    unions.insert(liquids.begin(), liquids.end());
    return {
        {"gases, cursor on hydrogen",
         "F7 g",
         StatesList,
         0,
         "Gaseous Elements (at 30 \xF8"
         "C)",
         gases,
         {{"H", "H"}, {"He", "Rn"}, {"N", "F"}, {"Cl", "Cl"}}},
        {"liquids by arrows, cursor on mercury",
         "5 Right Right F7 Down Enter",
         StatesList,
         1,
         "Liquid Elements (at 30 \xF8"
         "C) ",
         liquids,
         {{"Cs", "Fr"}, {"Hg", "Hg"}, {"Ga", "Ga"}, {"Br", "Br"}}},
        // Every element neither gaseous nor liquid, the synthetic ones too: 96 cells.
        {"solids",
         "F7 s",
         StatesList,
         2,
         "Solid Elements (at 30 \xF8"
         "C)  ",
         AllBut(unions),
         {{"Li", "Rb"},
          {"Be", "Ra"},
          {"Sc", "Cd"},
          {"B", "Si"},
          {"In", "I"},
          {"Hf", "Au"},
          {"Tl", "At"},
          {"P", "S"},
          {"Rf", "Bk"},
          {"Dy", "Lr"},
          {"Ge", "Se"}}},
        {"synthetic, with its own caption",
         "F7 y",
         StatesList,
         3,
         "Manmade Elements           ",
         Elements("Tc Pm 92-102 103-111"),
         {{"Tc", "Tc"}, {"Pm", "Pm"}, {"Rf", "Uub"}, {"Np", "Lr"}}},
        {"alkali metals, hydrogen included",
         "F8 m",
         FamiliesList,
         0,
         "Alkali Metals              ",
         Elements("H Li Na K Rb Cs Fr"),
         {{"H", "Fr"}}},
        {"alkali earths",
         "F8 e",
         FamiliesList,
         1,
         "Alkali Earths              ",
         Elements("Be Mg Ca Sr Ba Ra"),
         {{"Be", "Ra"}}},
        {"transition metals, lanthanum and actinium included",
         "F8 t",
         FamiliesList,
         2,
         "Transition Metals          ",
         Elements("20-29 38-47 71-79 103-111 La Ac"),
         {{"Sc", "Cd"},
          {"Hf", "Hg", GutterAbove},
          {"Rf", "Uub", GutterAbove},
          {"La", "Ac", GutterAbove}}},
        {"other metals",
         "F8 o",
         FamiliesList,
         3,
         "Other Metals               ",
         Elements("Al Ga In Tl Ge Sn Pb Sb Bi Po"),
         {{"Po", "Po", PixelBelow},
          {"Sb", "Bi", PixelBelow},
          {"Ge", "Pb", PixelBelow},
          {"Al", "Tl", PixelBelow}}},
        {"nonmetals, cursor on carbon",
         "Right Right Right Right Right F8 n",
         FamiliesList,
         4,
         "Nonmetals                  ",
         Elements("B C N O Si P S As Se Te"),
         {{"O", "Te", PixelBelow},
          {"N", "As", PixelBelow},
          {"C", "Si", PixelBelow},
          {"B", "B", PixelBelow}}},
        {"halogens by arrows",
         "F8 Down Down Down Down Down Enter",
         FamiliesList,
         5,
         "Halogens                   ",
         Elements("F Cl Br I At"),
         {{"F", "At"}}},
        {"noble gases",
         "F8 g",
         FamiliesList,
         6,
         "Noble Gases                ",
         Elements("He Ne Ar Kr Xe Rn"),
         {{"He", "Rn"}}},
        {"rare earths",
         "F8 r",
         FamiliesList,
         7,
         "Rare Earths                ",
         Elements("57-70 89-102"),
         {{"Ce", "Lr"}}},
    };
}

// Each group: its cells and only its cells inverted while the caption shows, and around them
// exactly the pixels of its blocks; the same boxes inverted again afterwards, and the screen back
// as it was, bit for bit.
TEST(GroupViews, EachGroupInvertsItsCellsAndUndoesThemExactly) {
    for (const GroupCase &c : GroupCases()) {
        SCOPED_TRACE(c.name);
        std::string keys = c.keys;
        std::size_t view = keys.find("F7") != std::string::npos ? keys.find("F7") : keys.find("F8");
        keys.insert(view, "@shot before ");
        HeadlessRun run = RunHeadless(keys + " @shot open Esc @shot after Esc");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> lines = run.TraceLines();
        std::vector<std::string> calls = ViewCalls(lines);
        ASSERT_GE(calls.size(), 10u) << run.trace;
        EXPECT_EQ(calls[1],
                  Call("DrawText", {PanelX, PanelLine1Y, RuleOpaque, SmallFont, Blanks36}));
        EXPECT_EQ(calls[2],
                  Call("DrawText", {PanelX, PanelLine2Y, RuleOpaque, SmallFont, Blanks36}));
        EXPECT_EQ(calls[3], std::string("PickList ") + c.list + " 120 45 0 0 = " +
                                std::to_string(c.row));
        std::size_t boxes = 0;
        while (4 + boxes < calls.size() && calls[4 + boxes].rfind("InvertBox ", 0) == 0) ++boxes;
        ASSERT_GE(boxes, 1u);
        ASSERT_EQ(calls.size(), 4 + boxes + 3 + boxes + 1) << run.trace;
        std::size_t at = 4 + boxes;
        EXPECT_EQ(calls[at], Call("DrawText", {PanelX, 50, RuleOpaque, MediumFont, c.caption}));
        EXPECT_EQ(calls[at + 1], PressAnyKeyLine);
        EXPECT_EQ(calls[at + 2], GetKeyLine(KeyEscape));
        // The undo: the same boxes in the same order, then blanks over the caption.
        for (std::size_t i = 0; i < boxes; ++i) EXPECT_EQ(calls[at + 3 + i], calls[4 + i]);
        EXPECT_EQ(calls.back(), Call("DrawText", {PanelX, 50, RuleOpaque, MediumFont, Blanks27}));

        Shot before = run.Shot("before"), open = run.Shot("open"), after = run.Shot("after");
        ASSERT_EQ(before.size(), ShotBytes);
        ASSERT_EQ(open.size(), ShotBytes);
        EXPECT_EQ(after, before);
        Shot bare = Bare(before, lines);
        for (int i = 0; i < ElementCount; ++i) {
            int changed = Changed(bare, open, CellX[i], CellY[i], CellX[i] + CursorWidth - 1,
                                  CellY[i] + CursorHeight - 1);
            EXPECT_EQ(changed, c.cells.count(i) ? CursorWidth * CursorHeight : 0)
                << ElementSymbol[i];
        }
        EXPECT_EQ(ChangedOutsideThePanel(WithBlocks(bare, c.blocks), open), 0);
    }
}

// The gutters inside a group are inverted too, so it shows as one block.
TEST(GroupViews, GroupsShowAsUnbrokenShapes) {
    struct Case {
        const char *name;
        const char *keys;
        int x1, y1, x2, y2;  // a stretch of the picture that must be wholly inverted
    } cases[] = {
        {"alkali metals, hydrogen down to francium", "F8 m", 52, 7, 78, 143},
        {"transition metals, lanthanum under the d-block", "F8 t", 142, 104, 168, 183},
        {"transition metals, the d-block's rows", "F8 t", 142, 67, 408, 143},
        {"rare earths, both rows", "F8 r", 172, 147, 588, 183},
        {"gases, nitrogen to fluorine", "F7 g", 472, 27, 558, 43},
        {"solids, period 7 with the f-block below it", "F7 s", 142, 127, 408, 183},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run = RunHeadless(std::string("Right @shot before ") + c.keys +
                                      " @shot open Esc Esc");
        ASSERT_EQ(run.status, 0) << run.err;
        Shot bare = Bare(run.Shot("before"), run.TraceLines()), open = run.Shot("open");
        ASSERT_EQ(open.size(), ShotBytes);
        EXPECT_EQ(Changed(bare, open, c.x1, c.y1, c.x2, c.y2),
                  (c.x2 - c.x1 + 1) * (c.y2 - c.y1 + 1));
    }
}

// Escape in either pick list ends the view: nothing inverted, no caption, the screen as before.
TEST(GroupViews, EscapeInThePickListShowsNothing) {
    struct Case {
        const char *view;
        const char *list;
    } cases[] = {{"F7", StatesList}, {"F8", FamiliesList}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        HeadlessRun run =
            RunHeadless(std::string("Down @shot before ") + c.view + " Esc @shot after Esc");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> calls = ViewCalls(run.TraceLines());
        ASSERT_EQ(calls.size(), 4u) << run.trace;
        EXPECT_EQ(calls[3], std::string("PickList ") + c.list + " 120 45 0 0 = -1");
        Shot before = run.Shot("before");
        ASSERT_EQ(before.size(), ShotBytes);
        EXPECT_EQ(run.Shot("after"), before);
    }
}

// The key that ends a view does nothing else, whatever it is.
TEST(GroupViews, AnyKeyEndsTheViewAndIsConsumed) {
    const char *choices[] = {"F7 l", "F8 h"};
    const char *keys[] = {"Esc", "F10", "Enter", "F7", "F8", "Menu", "Right", "2", "g", "0x0000"};
    for (const char *choice : choices) {
        for (const char *key : keys) {
            SCOPED_TRACE(std::string(choice) + ", then " + key);
            HeadlessRun run = RunHeadless(std::string("@shot before ") + choice + " " + key +
                                          " @shot after Esc");
            ASSERT_EQ(run.status, 0) << run.err;
            Shot before = run.Shot("before");
            ASSERT_EQ(before.size(), ShotBytes);
            EXPECT_EQ(run.Shot("after"), before);
            std::vector<std::string> lines = run.TraceLines();
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string &l) {
                                        return l.rfind("PickList", 0) == 0 ||
                                               l.rfind("RunMenu", 0) == 0;
                                    }),
                      1);
            std::vector<std::string> rest = TraceSlice(lines, PressAnyKeyLine);
            ASSERT_GE(rest.size(), 2u);
            std::vector<std::string> next = TraceSlice(rest, "ShowKeyLabels \"Help\"");
            ASSERT_GE(next.size(), 2u);
            EXPECT_EQ(next[1], "InvertBox 52 7 78 23");  // the cursor still on hydrogen
        }
    }
}
}  // namespace
