// The menu engine over the main screen's own menu bar and pull-downs, driven by scripted keys:
// every path's key code, the remembered highlights, and where the bar and pull-downs stand.
#include "app/menu_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/memory.h"
#include "platform/menu.h"
#include "platform/raster.h"
#include "tests/in_process.h"

namespace {
void ResetMenus() {
    for (Menu *menu : {&MainMenuBar, &ElementsMenu, &TableMenu, &HelpMenu}) {
        menu->current = 0;
        menu->firstVisible = 0;
    }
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
        StripedScreen();
        std::vector<uint8_t> before = ScreenNow();
        std::size_t memory = PalMemoryInUse();
        PlayKeys(c.keys);
        EXPECT_EQ(MenuRun(&MainMenuBar, 0, 0), c.result) << c.keys;
        EXPECT_EQ(ScreenNow(), before) << c.keys << ": the screen is given back";
        EXPECT_EQ(PalMemoryInUse(), memory) << c.keys;
        for (Menu *menu : {&MainMenuBar, &ElementsMenu, &TableMenu, &HelpMenu})
            EXPECT_EQ(menu->window, nullptr) << c.keys;
    }
}

TEST(MenuBar, HighlightsAreRememberedForTheNextRun) {
    ResetMenus();
    PlayKeys("t f");
    EXPECT_EQ(MenuRun(&MainMenuBar, 0, 0), KeyF8);
    EXPECT_EQ(MainMenuBar.current, 1);
    EXPECT_EQ(TableMenu.current, 1);
    PlayKeys("Enter Enter");
    EXPECT_EQ(MenuRun(&MainMenuBar, 0, 0), KeyF8) << "the bar opens on Table, Table on Families";
    PlayKeys("Esc");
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
        PlayKeys(c.keys);
        MenuRun(&MainMenuBar, 0, 0);
        for (int x = c.x1; x <= c.x2; ++x) {
            EXPECT_TRUE(PlayedShotInk("m", x, c.y2)) << c.keys << " bottom " << x;
        }
        for (int y = c.y1; y <= c.y2; ++y) {
            EXPECT_TRUE(PlayedShotInk("m", c.x1, y)) << c.keys << " left " << y;
            EXPECT_TRUE(PlayedShotInk("m", c.x2, y)) << c.keys << " right " << y;
        }
        if (c.y1 == 0) {  // the bar's shadow begins one pixel right of it, four below its top
            EXPECT_FALSE(PlayedShotInk("m", 634, 3));
            EXPECT_TRUE(PlayedShotInk("m", 634, 4) || PlayedShotInk("m", 634, 5));
        }
    }
    // The titles' bands: Elements highlighted over x 1..104, Table's band starts at 105.
    ResetMenus();
    RasterClear();
    PlayKeys("@shot bar Right @shot table Esc");
    MenuRun(&MainMenuBar, 0, 0);
    EXPECT_TRUE(PlayedShotInk("bar", 1, 1));
    EXPECT_TRUE(PlayedShotInk("bar", 104, 17));
    EXPECT_FALSE(PlayedShotInk("bar", 105, 1));
    EXPECT_TRUE(PlayedShotInk("table", 105, 1));
    EXPECT_TRUE(PlayedShotInk("table", 178, 17));
    EXPECT_FALSE(PlayedShotInk("table", 179, 1));
}

}  // namespace
