// The dialog engine and its list box, driven by scripted keys: where rows go, how keys move the
// highlight, the window's geometry, and the screen and memory given back by CloseDialog.
#include "platform/dialog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/element_tables.h"
#include "platform/headless/headless.h"
#include "platform/memory.h"
#include "platform/raster.h"
#include "tests/in_process.h"

namespace {
const int RowFont = LargeFont;

// A record with the values of the program's list dialog, fresh for each use.
struct ListFixture {
    ControlRecord box[1] = {{7, 0, 210, 150, 0, nullptr, &RowFont, ListBoxProc, 40, nullptr}};
    DialogRecord dialog = {227, 169, 0, 0, 1, box, StandardDialogProc, nullptr, nullptr, 0};
    DlgListState &List() { return *static_cast<DlgListState *>(box[0].state); }
    std::vector<std::string> Rows() {
        return std::vector<std::string>(List().rows, List().rows + List().count);
    }
};

enum Kind { Names, Symbols, Numbers };

// Fills the list as the search does: names sorted in, symbols and numbers appended.
void Fill(ListFixture &f, Kind kind) {
    const char *const *texts = kind == Names ? ElementName : kind == Symbols ? ElementSymbol
                                                                              : AtomicNumberText;
    int position = kind == Names ? ListSorted : ListAppend;
    for (int i = 0; i < ElementCount; ++i) DlgAddItem(&f.dialog, 0, position, texts[i]);
}

TEST(ListBox, RowsGoWhereTheirPositionSaysAndPushTheHighlight) {
    struct Add {
        int position;
        const char *text;
    };
    struct Case {
        std::vector<Add> adds;
        std::vector<std::string> rows;
        int current, top;
    } cases[] = {
        {{{ListAppend, "C"}, {ListAppend, "A"}, {ListAppend, "B"}}, {"C", "A", "B"}, 0, 0},
        {{{ListSorted, "Hydrogen"}, {ListSorted, "Helium"}, {ListSorted, "Lithium"},
          {ListSorted, "Argon"}},
         {"Argon", "Helium", "Hydrogen", "Lithium"}, 2, 2},
        // byte order, not case
        {{{ListSorted, "b"}, {ListSorted, "B"}, {ListSorted, "a"}}, {"B", "a", "b"}, 2, 2},
        // equal ones after
        {{{ListSorted, "m"}, {ListSorted, "m"}, {ListSorted, "a"}}, {"a", "m", "m"}, 1, 1},
        {{{ListAppend, "A"}, {ListAppend, "B"}, {0, "Z"}}, {"Z", "A", "B"}, 1, 1},
        {{{ListAppend, "A"}, {ListAppend, "B"}, {1, "Z"}}, {"A", "Z", "B"}, 0, 0},
        {{{ListAppend, "A"}, {9, "Z"}}, {"A", "Z"}, 0, 0},
        {{{ListAppend, "A"}, {-7, "Z"}}, {"A", "Z"}, 0, 0},
        {{{ListAppend, nullptr}, {ListAppend, "A"}}, {"", "A"}, 0, 0},
    };
    for (const Case &c : cases) {
        ListFixture f;
        DlgInit(&f.dialog);
        for (const Add &add : c.adds) DlgAddItem(&f.dialog, 0, add.position, add.text);
        EXPECT_EQ(f.Rows(), c.rows) << c.rows[0];
        EXPECT_EQ(f.List().current, c.current) << c.rows[0];
        EXPECT_EQ(f.List().top, c.top) << c.rows[0];
        EXPECT_EQ(DlgGetSelection(&f.dialog, 0), c.current);
        DlgClose(&f.dialog);
    }
}

TEST(ListBox, TheNameListOpensOnHydrogenInItsTopRow) {
    ListFixture f;
    RasterClear();
    DlgInit(&f.dialog);
    Fill(f, Names);
    std::vector<std::string> rows = f.Rows();
    ASSERT_EQ(rows.size(), 112u);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    EXPECT_EQ(rows[0], "Actinium");
    EXPECT_EQ(rows[41], "Hydrogen");
    EXPECT_EQ(rows[106], "Vanadium");
    EXPECT_EQ(rows[111], "Zirconium");
    EXPECT_EQ(f.List().current, 41);
    EXPECT_EQ(f.List().top, 41);
    DlgShow(&f.dialog, 154, 14, "Element Name");
    PlayKeys("@shot open Up @shot up Enter");
    EXPECT_EQ(DlgRun(&f.dialog, nullptr), 13);
    EXPECT_EQ(rows[size_t(DlgGetSelection(&f.dialog, 0))], "Holmium");
    DlgClose(&f.dialog);
    // The band of the first visible row (y 41..52): Hydrogen, then Holmium scrolled into it.
    for (const char *shot : {"open", "up"}) {
        EXPECT_TRUE(PlayedShotInk(shot, 369, 46)) << shot;
        EXPECT_FALSE(PlayedShotInk(shot, 369, 54)) << shot;
    }
}

TEST(ListBox, KeysMoveTheHighlightWithinTheRowsAndKeepItVisible) {
    struct Case {
        Kind kind;
        const char *keys;
        int row, top, end;
    } cases[] = {
        {Symbols, "Enter", 0, 0, CharEnter},
        {Symbols, "Esc", 0, 0, CharEscape},
        {Symbols, "Down F9", 1, 0, KeyF9},
        {Symbols, "Down Down F10", 2, 0, KeyF10},
        {Symbols, "Up Enter", 0, 0, CharEnter},
        {Symbols, "Down Up Up Enter", 0, 0, CharEnter},
        {Symbols, "PgDn Enter", 10, 0, CharEnter},
        {Symbols, "PgDn Down Enter", 11, 1, CharEnter},
        {Symbols, "PgDn PgDn PgUp Enter", 10, 10, CharEnter},
        {Symbols, "End Enter", 111, 101, CharEnter},
        {Symbols, "End Down PgDn Enter", 111, 101, CharEnter},
        {Symbols, "End PgUp Enter", 101, 101, CharEnter},
        {Symbols, "End Home Enter", 0, 0, CharEnter},
        {Symbols, "Down Down PgUp Enter", 0, 0, CharEnter},
        {Symbols, "End Up Up Up Up Up Up Up Up Up Up Up Enter", 100, 100, CharEnter},
        {Symbols, "Left Right Space Tab F1 F2 Backspace Enter", 0, 0, CharEnter},
        {Symbols, "u Enter", 91, 81, CharEnter},
        {Symbols, "u u Enter", 109, 99, CharEnter},
        {Symbols, "u u u Enter", 110, 100, CharEnter},
        {Symbols, "u u u u Enter", 111, 101, CharEnter},
        {Symbols, "u u u u u Enter", 91, 91, CharEnter},
        {Symbols, "U U Enter", 109, 99, CharEnter},
        {Symbols, "q Enter", 0, 0, CharEnter},
        {Symbols, "Down ; Enter", 1, 0, CharEnter},
        {Symbols, "x Enter", 53, 43, CharEnter},
        {Symbols, "x x Enter", 53, 43, CharEnter},
        {Numbers, "1 Enter", 9, 0, CharEnter},
        {Numbers, "1 1 Enter", 10, 0, CharEnter},
        {Numbers, "1 1 1 Enter", 11, 1, CharEnter},
        {Numbers, "9 Enter", 8, 0, CharEnter},
        {Numbers, "End 1 Enter", 0, 0, CharEnter},
        {Numbers, "0 Enter", 0, 0, CharEnter},
        {Names, "Enter", 41, 41, CharEnter},
        {Names, "c Enter", 14, 14, CharEnter},
        {Names, "v Enter", 106, 96, CharEnter},
        {Names, "Home Enter", 0, 0, CharEnter},
        {Names, "End Esc", 111, 101, CharEscape},
        {Names, "z z Enter", 111, 101, CharEnter},
        {Names, "h Enter", 37, 37, CharEnter},
        {Names, "h h h h h Enter", 41, 37, CharEnter},
    };
    for (const Case &c : cases) {
        ListFixture f;
        DlgInit(&f.dialog);
        Fill(f, c.kind);
        DlgShow(&f.dialog, 145, 14, "List");
        PlayKeys(c.keys);
        EXPECT_EQ(DlgRun(&f.dialog, nullptr), c.end) << c.keys;
        EXPECT_EQ(DlgGetSelection(&f.dialog, 0), c.row) << c.keys;
        EXPECT_EQ(f.List().top, c.top) << c.keys;
        DlgClose(&f.dialog);
    }
}

TEST(ListBox, ElevenRowsInAFramedTitledWindowWithShadow) {
    ListFixture f;
    EXPECT_EQ(DlgListVisibleRows(&f.box[0]), 11);
    RasterClear();
    DlgInit(&f.dialog);
    Fill(f, Symbols);
    DlgShow(&f.dialog, 145, 14, "Element Symbol");
    PlayKeys("@shot top End @shot end Enter");
    DlgRun(&f.dialog, nullptr);
    DlgClose(&f.dialog);
    // The frame spans (145, 14) to (372, 183); the title bar is black over y 14..25.
    for (int x = 145; x <= 372; ++x)
        EXPECT_TRUE(PlayedShotInk("top", x, 14) && PlayedShotInk("top", x, 183)) << x;
    for (int y = 14; y <= 183; ++y)
        EXPECT_TRUE(PlayedShotInk("top", 145, y) && PlayedShotInk("top", 372, y)) << y;
    EXPECT_TRUE(PlayedShotInk("top", 147, 25));
    EXPECT_FALSE(PlayedShotInk("top", 147, 26));
    EXPECT_TRUE(PlayedShotInk("top", 373, 100) || PlayedShotInk("top", 374, 100)) << "shadow";
    EXPECT_FALSE(PlayedShotInk("top", 373, 17)) << "the shadow starts four pixels lower";
    EXPECT_FALSE(PlayedShotInk("top", 380, 100)) << "and is six pixels wide";
    // The list's box: x 153..362, y 38..175, rows from y 41, twelve pixels each.
    EXPECT_TRUE(PlayedShotInk("top", 153, 100) && PlayedShotInk("top", 362, 100));
    EXPECT_TRUE(PlayedShotInk("top", 200, 38) && PlayedShotInk("top", 200, 175));
    EXPECT_FALSE(PlayedShotInk("top", 152, 100) || PlayedShotInk("top", 363, 100));
    struct Band {
        const char *shot;
        int y;
        bool ink;
    } bands[] = {
        {"top", 41, true},  {"top", 52, true},  {"top", 53, false}, {"top", 40, false},
        {"end", 161, true}, {"end", 172, true}, {"end", 173, false}, {"end", 160, false},
        {"end", 46, false},
    };
    for (const Band &band : bands)
        EXPECT_EQ(PlayedShotInk(band.shot, 360, band.y), band.ink) << band.y;
    // Texts stand inside the box: no ink in the paper margins left and right of it.
    for (int y = 39; y <= 174; ++y) {
        EXPECT_FALSE(PlayedShotInk("top", 146, y) || PlayedShotInk("top", 152, y)) << y;
        EXPECT_FALSE(PlayedShotInk("top", 363, y) || PlayedShotInk("top", 371, y)) << y;
    }
}

TEST(Dialog, CloseGivesBackTheScreenAndEveryBlock) {
    struct Case {
        const char *what;
        bool add, show, run, initAgain;
    } cases[] = {
        {"init", false, false, false, false}, {"rows", true, false, false, false},
        {"shown", true, true, false, false},  {"run", true, true, true, false},
        {"init while open", true, true, false, true},
    };
    for (const Case &c : cases) {
        ListFixture f;
        StripedScreen();
        std::vector<uint8_t> before = ScreenNow();
        std::size_t memory = PalMemoryInUse();
        DlgInit(&f.dialog);
        if (c.add) Fill(f, Names);
        if (c.show) DlgShow(&f.dialog, 402, 15, "How Many Uub Atoms?");
        if (c.show) {
            EXPECT_NE(ScreenNow(), before) << c.what;
        }
        if (c.add) {
            EXPECT_GT(PalMemoryInUse(), memory + 112 * 4) << c.what << ": rows in the budget";
        }
        PlayKeys("End Enter");
        if (c.run) DlgRun(&f.dialog, nullptr);
        if (c.initAgain) {
            DlgInit(&f.dialog);
            EXPECT_EQ(ScreenNow(), before) << c.what << ": the old window is closed";
            EXPECT_EQ(f.List().count, 0) << c.what;
        }
        DlgClose(&f.dialog);
        EXPECT_EQ(ScreenNow(), before) << c.what;
        EXPECT_EQ(PalMemoryInUse(), memory) << c.what;
        EXPECT_EQ(f.dialog.window, nullptr) << c.what;
        EXPECT_EQ(f.dialog.extra, nullptr) << c.what;
        EXPECT_EQ(f.box[0].state, nullptr) << c.what;
        DlgClose(&f.dialog);  // a second close changes nothing
        EXPECT_EQ(PalMemoryInUse(), memory) << c.what;
    }
}

TEST(Dialog, CallsOnAClosedOrMissingListAreHarmless) {
    ListFixture f;
    std::size_t memory = PalMemoryInUse();
    EXPECT_EQ(DlgGetSelection(&f.dialog, 0), -1) << "never initialised";
    EXPECT_EQ(DlgRun(&f.dialog, nullptr), 0) << "not shown: returns without waiting";
    DlgInit(&f.dialog);
    EXPECT_EQ(f.dialog.focus, 0);
    EXPECT_EQ(DlgGetSelection(&f.dialog, 0), -1) << "no rows";
    DlgAddItem(&f.dialog, 1, ListAppend, "A");
    DlgAddItem(&f.dialog, -1, ListAppend, "A");
    EXPECT_EQ(f.List().count, 0);
    EXPECT_EQ(DlgGetSelection(&f.dialog, 3), -1);
    f.dialog.flags = DialogNoWait;
    DlgShow(&f.dialog, 145, 14, nullptr);
    EXPECT_EQ(DlgRun(&f.dialog, nullptr), 0) << "no wait: draws and returns";
    DlgClose(&f.dialog);
    EXPECT_EQ(PalMemoryInUse(), memory);
}

// A control that ends the dialog on Space, and uses nothing else.
int EndsOnSpace(DialogRecord *, ControlRecord *, int message, int parameter) {
    return message == DlgMsgKey && parameter == ' ' ? DlgKeyEnds : DlgKeyUnused;
}

// The focused control's DlgKeyEnds ends the dialog with that key; keys it leaves unused still
// reach the dialog procedure.
TEST(Dialog, AControlThatAnswersKeyEndsEndsTheDialog) {
    struct Case {
        const char *keys;
        int end;
    } cases[] = {{"Down Space Enter", ' '}, {"Tab Esc Space", CharEscape}, {"F9", KeyF9}};
    for (const Case &c : cases) {
        ControlRecord control[1] = {
            {7, 0, 210, 150, 0, nullptr, &RowFont, EndsOnSpace, 0, nullptr}};
        DialogRecord dialog = {227, 169, 0, 0, 1, control, StandardDialogProc, nullptr, nullptr, 0};
        std::size_t memory = PalMemoryInUse();
        DlgInit(&dialog);
        DlgShow(&dialog, 145, 14, "Ends");
        PlayKeys(c.keys);
        EXPECT_EQ(DlgRun(&dialog, nullptr), c.end) << c.keys;
        DlgClose(&dialog);
        EXPECT_EQ(PalMemoryInUse(), memory) << c.keys;
    }
}

// A key script that runs dry inside the test binary fails the running test, and the dialog ends
// on the Escape given instead, so the tests after it still run.
TEST(Dialog, AKeyScriptThatRunsDryFailsTheTestAndEndsTheDialog) {
    ListFixture f;
    DlgInit(&f.dialog);
    Fill(f, Symbols);
    DlgShow(&f.dialog, 145, 14, "List");
    PlayKeys("Down");
    int end = 0;
    EXPECT_NONFATAL_FAILURE(end = DlgRun(&f.dialog, nullptr), "key script ran out");
    EXPECT_EQ(end, CharEscape);
    EXPECT_EQ(DlgGetSelection(&f.dialog, 0), 1);
    DlgClose(&f.dialog);
}

TEST(DialogDeathTest, RowsPastTheBudgetEndTheProgramThroughPalMemFail) {
    EXPECT_EXIT(
        {
            ListFixture f;
            DlgInit(&f.dialog);
            PalSetBudget(PalMemoryInUse() + 600);
            Fill(f, Names);
        },
        ::testing::ExitedWithCode(99), "Fatal error: PalMemFail: Out of memory !");
}
}  // namespace
