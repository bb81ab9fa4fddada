// The pick list and the menu keys, driven by scripted keys: results, moves, geometry, and the
// screen and memory given back exactly. The menu engine is tested with the main screen's own menu
// bar, in app/menu_bar_test.cpp.
#include "platform/menu.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/memory.h"
#include "platform/pick_list.h"
#include "platform/raster.h"
#include "tests/in_process.h"

namespace {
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
        StripedScreen();
        std::vector<uint8_t> before = ScreenNow();
        std::size_t memory = PalMemoryInUse();
        PlayKeys(c.keys);
        EXPECT_EQ(PickRun(c.text, 120, 45, c.first, c.rows), c.result) << c.keys;
        EXPECT_EQ(ScreenNow(), before) << c.keys;
        EXPECT_EQ(PalMemoryInUse(), memory) << c.keys;
    }
}

TEST(PickList, MovesLeftOrUpToStayOnTheScreenAndScrolls) {
    RasterClear();
    // 22 characters, 8 rows: 242 x 138 pixels.
    PlayKeys("@shot at Up @shot wrapped Esc");
    PickRun(Eighteen, 600, 150, 0, 8);
    // Moved so that the window and its shadow end at the screen's right and bottom edges.
    EXPECT_TRUE(PlayedShotInk("at", 633, 100));
    EXPECT_TRUE(PlayedShotInk("at", 392, 100));
    EXPECT_FALSE(PlayedShotInk("at", 391, 100));
    EXPECT_TRUE(PlayedShotInk("at", 500, 58));
    EXPECT_FALSE(PlayedShotInk("at", 500, 57));
    EXPECT_TRUE(PlayedShotInk("at", 500, 195));
    // The first row is highlighted at the start; after Up the last one, scrolled into the
    // bottom row (y 178..194).
    EXPECT_TRUE(PlayedShotInk("at", 394, 60));
    EXPECT_FALSE(PlayedShotInk("at", 394, 180));
    EXPECT_FALSE(PlayedShotInk("wrapped", 394, 60));
    EXPECT_TRUE(PlayedShotInk("wrapped", 394, 180));
}
}  // namespace
