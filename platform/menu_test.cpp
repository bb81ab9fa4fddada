// The menu engine and the pick list, driven by scripted keys: results, moves, geometry, and the
// screen and memory given back exactly.
#include "platform/menu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/menu_data.h"
#include "platform/headless/headless.h"
#include "platform/memory.h"
#include "platform/pick_list.h"
#include "platform/raster.h"

namespace {
std::vector<uint8_t> Snapshot() {
    return std::vector<uint8_t>(&RasterScreen[0][0], &RasterScreen[0][0] + sizeof RasterScreen);
}

// Plays the script (keys and "@shot NAME"); shots land in a folder of the test's own.
std::string Play(const std::string &script) {
    static std::string folder = [] {
        char name[] = "/tmp/kiv-menu-test-XXXXXX";
        return std::string(mkdtemp(name));
    }();
    std::vector<ScriptItem> items;
    std::string error;
    EXPECT_TRUE(ParseKeyScript(script, items, error)) << error;
    HeadlessSetUp(items, folder, false);
    return folder;
}

bool ShotInk(const std::string &folder, const std::string &name, int x, int y) {
    std::ifstream in(folder + "/" + name + ".pbm", std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 11 + std::size_t(y) * 80 + std::size_t(x) / 8;
    return at < data.size() && (static_cast<unsigned char>(data[at]) >> (7 - x % 8) & 1);
}

void ResetMenus() {
    for (Menu *menu : {&MainMenuBar, &ElementsMenu, &TableMenu, &HelpMenu}) {
        menu->current = 0;
        menu->firstVisible = 0;
    }
}

void Background() {
    RasterClear();
    for (int y = 0; y < 200; y += 2) RasterSpan(y, 0, 639, RasterInk);
}

TEST(MenuBar, EveryPathGivesItsItemsCode) {
    struct Case {
        const char *keys;
        uint16_t result;
    } cases[] = {
        {"Enter Enter", KeyF2},
        {"Down Enter", KeyF2},
        {"Space Down Enter", KeyF3},
        {"Right Enter Down Enter", KeyF8},
        {"Right Right Enter Down Enter", KeyShiftF1},
        {"q", KeyF10},
        {"Q", KeyF10},
        {"e x", KeyF10},
        {"t f", KeyF8},
        {"h a", KeyShiftF1},
        {"Enter c", KeyF6},
        {"Enter Left Enter", KeyF10},
        {"Enter Right Right Right Right Enter Enter", KeyF2},
        {"Enter Up Enter", KeyF10},
        {"Enter End Enter", KeyF10},
        {"Enter PgDn Enter", KeyF10},
        {"Enter Down Down Home Enter", KeyF2},
        {"Enter Down Down Down PgUp Enter", KeyF10},
        {"Enter Right Left Enter", KeyF2},
        {"Esc", MenuEscaped},
        {"Enter Esc Esc", MenuEscaped},
        {"Enter Esc Right Enter Enter", KeyF7},
        {"End Down Space Enter", KeyF10},
        {"Home Up Enter", KeyF10},
        {"Home Up Up Enter Enter", KeyF1},
        {"z 9 F3 Enter Enter", KeyF2},
    };
    for (const Case &c : cases) {
        ResetMenus();
        Background();
        std::vector<uint8_t> before = Snapshot();
        std::size_t memory = PalMemoryInUse();
        Play(c.keys);
        EXPECT_EQ(MenuRun(&MainMenuBar, 0, 0), c.result) << c.keys;
        EXPECT_EQ(Snapshot(), before) << c.keys << ": the screen is given back";
        EXPECT_EQ(PalMemoryInUse(), memory) << c.keys;
        for (Menu *menu : {&MainMenuBar, &ElementsMenu, &TableMenu, &HelpMenu})
            EXPECT_EQ(menu->window, nullptr) << c.keys;
    }
}

TEST(MenuBar, HighlightsAreRememberedForTheNextRun) {
    ResetMenus();
    Play("t f");
    EXPECT_EQ(MenuRun(&MainMenuBar, 0, 0), KeyF8);
    EXPECT_EQ(MainMenuBar.current, 1);
    EXPECT_EQ(TableMenu.current, 1);
    Play("Enter Enter");
    EXPECT_EQ(MenuRun(&MainMenuBar, 0, 0), KeyF8) << "the bar opens on Table, Table on Families";
    Play("Esc");
    EXPECT_EQ(MenuRun(&MainMenuBar, 0, 0), MenuEscaped);
    EXPECT_EQ(MainMenuBar.current, 1);
}

TEST(MenuBar, BarAndPullDownsStandWhereTheyShould) {
    struct Case {
        const char *keys;
        int x1, y1, x2, y2;  // the window's frame
    } cases[] = {
        {"@shot m Esc", 0, 0, 633, 18},
        {"Enter @shot m Esc Esc", 0, 18, 215, 138},
        {"Right Enter @shot m Esc Esc", 104, 18, 379, 53},
        {"Right Right Enter @shot m Esc Esc", 178, 18, 383, 53},
    };
    for (const Case &c : cases) {
        ResetMenus();
        RasterClear();
        std::string folder = Play(c.keys);
        MenuRun(&MainMenuBar, 0, 0);
        for (int x = c.x1; x <= c.x2; ++x) {
            EXPECT_TRUE(ShotInk(folder, "m", x, c.y2)) << c.keys << " bottom " << x;
        }
        for (int y = c.y1; y <= c.y2; ++y) {
            EXPECT_TRUE(ShotInk(folder, "m", c.x1, y)) << c.keys << " left " << y;
            EXPECT_TRUE(ShotInk(folder, "m", c.x2, y)) << c.keys << " right " << y;
        }
        if (c.y1 == 0) {  // the bar's shadow begins one pixel right of it, four below its top
            EXPECT_FALSE(ShotInk(folder, "m", 634, 3));
            EXPECT_TRUE(ShotInk(folder, "m", 634, 4) || ShotInk(folder, "m", 634, 5));
        }
    }
    // The titles' bands: Elements highlighted over x 1..104, Table's band starts at 105.
    ResetMenus();
    RasterClear();
    std::string folder = Play("@shot bar Right @shot table Esc");
    MenuRun(&MainMenuBar, 0, 0);
    EXPECT_TRUE(ShotInk(folder, "bar", 1, 1));
    EXPECT_TRUE(ShotInk(folder, "bar", 104, 17));
    EXPECT_FALSE(ShotInk(folder, "bar", 105, 1));
    EXPECT_TRUE(ShotInk(folder, "table", 105, 1));
    EXPECT_TRUE(ShotInk(folder, "table", 178, 17));
    EXPECT_FALSE(ShotInk(folder, "table", 179, 1));
}

const char Groups[] = "&Gases|&Liquids|&Solids|S&ynthetic";
const char Eighteen[] =
    "Make Line 3 Blank|Atomic Number|Atomic Weight|Melting Point|Boiling Point|Density|"
    "Electron Configuration|Oxidation States|Specific Heat|Electronegativity|Natural State|"
    "Family|Crystal Structure|Acid/Base Properties|Electrical Conductance|Discoverer|"
    "Date Discovered|Typical Use";

// Only a character can pick an item by its hot letter; Enter, Escape, Tab and Backspace cannot.
TEST(MenuKeys, OnlyCharactersAreHotLetterKeys) {
    for (uint16_t code : {uint16_t('a'), uint16_t('Z'), uint16_t('7'), uint16_t('&')})
        EXPECT_TRUE(MenuIsLetterKey(code)) << code;
    for (uint16_t code :
         {uint16_t(0), CharEnter, CharEscape, CharTab, ReduceKey(KeyBackspace), KeyF1})
        EXPECT_FALSE(MenuIsLetterKey(code)) << code;
}

TEST(PickList, KeysChooseMoveAndWrap) {
    struct Case {
        const char *text;
        int first, rows;
        const char *keys;
        int result;
    } cases[] = {
        {Groups, 0, 0, "Enter", 0},         {Groups, 0, 0, "Down Enter", 1},
        {Groups, 0, 0, "Up Enter", 3},      {Groups, 0, 0, "y", 3},
        {Groups, 0, 0, "Y", 3},             {Groups, 0, 0, "Down l", 1},
        {Groups, 0, 0, "Esc", -1},          {Groups, 0, 0, "End Enter", 3},
        {Groups, 2, 0, "Enter", 2},         {Groups, 0, 0, "x F1 Right Enter", 0},
        {Groups, 9, 0, "Enter", 3},         {Groups, 3, 0, "Down Enter", 0},
        {Eighteen, 0, 8, "Up Enter", 17},   {Eighteen, 0, 8, "PgDn Enter", 7},
        {Eighteen, 0, 8, "PgDn PgDn PgDn Enter", 0}, {Eighteen, 0, 8, "End PgUp Enter", 10},
        {Eighteen, 0, 8, "PgUp Enter", 17}, {Eighteen, 0, 8, "a Enter", 0},
        {"One", 0, 0, "Down Down Enter", 0}, {"", 0, 0, "Enter", 0},
        {"Configure Display Lines|Configure User Datacard", 0, 0, "Down Down Down Enter", 1},
    };
    for (const Case &c : cases) {
        Background();
        std::vector<uint8_t> before = Snapshot();
        std::size_t memory = PalMemoryInUse();
        Play(c.keys);
        EXPECT_EQ(PickRun(c.text, 120, 45, c.first, c.rows), c.result) << c.keys;
        EXPECT_EQ(Snapshot(), before) << c.keys;
        EXPECT_EQ(PalMemoryInUse(), memory) << c.keys;
    }
}

TEST(PickList, MovesLeftOrUpToStayOnTheScreenAndScrolls) {
    RasterClear();
    // 22 characters, 8 rows: 242 x 138 pixels.
    std::string folder = Play("@shot at Up @shot wrapped Esc");
    PickRun(Eighteen, 600, 150, 0, 8);
    // Moved so that the window and its shadow end at the screen's right and bottom edges.
    EXPECT_TRUE(ShotInk(folder, "at", 633, 100));
    EXPECT_TRUE(ShotInk(folder, "at", 392, 100));
    EXPECT_FALSE(ShotInk(folder, "at", 391, 100));
    EXPECT_TRUE(ShotInk(folder, "at", 500, 58));
    EXPECT_FALSE(ShotInk(folder, "at", 500, 57));
    EXPECT_TRUE(ShotInk(folder, "at", 500, 195));
    // The first row is highlighted at the start; after Up the last one, scrolled into the
    // bottom row (y 178..194).
    EXPECT_TRUE(ShotInk(folder, "at", 394, 60));
    EXPECT_FALSE(ShotInk(folder, "at", 394, 180));
    EXPECT_FALSE(ShotInk(folder, "wrapped", 394, 60));
    EXPECT_TRUE(ShotInk(folder, "wrapped", 394, 180));
}
}  // namespace
