// The selection: the cursor box and the panel drawn by inversion, removed by the second call;
// the cursor following the arrows and digits in the trace.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/pal.h"
#include "platform/raster.h"
#include "screen/cell_table.h"
#include "screen/screen.h"
#include "state/state.h"
#include "tests/headless_run.h"
#include "tests/trace_words.h"

namespace {
// Copies the raster into a flat vector, so later drawing cannot change it. sizeof counts bytes,
// which equals the number of elements only while each is one byte wide.
std::vector<uint8_t> Snapshot() {
    return std::vector<uint8_t>(&RasterScreen[0][0], &RasterScreen[0][0] + sizeof RasterScreen);
}

TEST(Panel, TwoCallsLeaveEveryPixelAsItWasAndOneChangesOnlyTheBoxAndPanel) {
    HeadlessSetUp({}, "", false);
    GraphicsStart(1);
    DrawMainScreen();
    std::vector<uint8_t> table = Snapshot();
    // The display line numbers include negatives and 99: whatever text they give must vanish on
    // the second call. Elements 56 and 30 run with the calculator flag set, where the panel is not
    // drawn.
    struct Case {
        int element, line1, line2, calculator;
    } cases[] = {{0, 1, 2, 0},   {25, 2, 6, 0},   {51, 17, 8, 0},  {103, 15, 16, 0},
                 {111, 5, 12, 0}, {79, -1, 0, 0}, {1, 99, -7, 0},  {56, 13, 14, 1},
                 {102, 3, 4, 0},  {6, 7, 9, 0},   {30, 10, 11, 1}};
    for (const Case &c : cases) {
        // ToggleSelectedElement reads these globals on both calls, so they must stay unchanged
        // between them, or the second call would invert different pixels.
        CurrentElement = int16_t(c.element);
        DisplayLine1 = int16_t(c.line1), DisplayLine2 = int16_t(c.line2);
        CalculatorActive = int16_t(c.calculator);
        ToggleSelectedElement();
        std::vector<uint8_t> shown = Snapshot();
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                bool changed = ShotInk(shown, x, y) != ShotInk(table, x, y);
                bool inBox = x >= CellX[c.element] && x < CellX[c.element] + CursorWidth &&
                             y >= CellY[c.element] && y < CellY[c.element] + CursorHeight;
                // Panel pixels outside the box may change or not, since only the ink of the text
                // flips them. With the calculator active they must all stay as they were.
                bool inPanel = x >= PanelX && x <= 407 && y >= PanelNameY && y <= 60;
                if (inBox) {
                    ASSERT_TRUE(changed) << "the whole box is inverted " << c.element;
                } else if (!inPanel || c.calculator) {
                    ASSERT_FALSE(changed) << c.element << " at " << x << "," << y;
                }
            }
        }
        ToggleSelectedElement();
        EXPECT_EQ(Snapshot(), table)
            << "element " << c.element << ", lines " << c.line1 << " " << c.line2;
    }
    // The globals outlive this test, so they go back to their initial zeros.
    CalculatorActive = 0;
    CurrentElement = 0;
    DisplayLine1 = DisplayLine2 = 0;
    GraphicsEnd(1);
}

TEST(Panel, HydrogenShowsItsNameNumberAndWeightByExclusiveOr) {
    HeadlessRun run =
        RunHeadless("Esc", {.withConfig = true, .config = "[Dlines]\nDLINE1=1\nDLINE2=2\n"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> pass = TraceSlice(run.TraceLines(), "InvertBox", "GetKey");
    // The box is 27 by 17 with inclusive corners: 52 + 27 - 1 = 78 and 7 + 17 - 1 = 23. The
    // trailing blanks of the display lines are compared too.
    std::vector<std::string> expected = {
        "InvertBox 52 7 78 23",
        Call("DrawText", {120, 28, RuleXor, LargeFont, "Hydrogen"}),
        Call("DrawText", {120, 43, RuleXor, SmallFont, "ATOMIC NUMBER: 1                  "}),
        Call("DrawText", {120, 53, RuleXor, SmallFont, "ATOMIC WEIGHT: 1.0079                "}),
    };
    EXPECT_EQ(pass, expected);
}

// The steps build on each other: Up from hydrogen wraps to 86, Down returns to 0, Left wraps to
// 111.
TEST(Panel, TheCursorFollowsArrowsAndDigits) {
    // Each step's key and the cursor box shown after it.
    struct Step {
        const char *key;
        int element;
    } steps[] = {{"Up", 86},  {"Down", 0},   {"Left", 111}, {"Down", 64},  {"Down", 96},
                 {"Down", 29}, {"Right", 30}, {"5", 77},     {"5", 77},     {"9", 1},
                 {"Up", 102}, {"Right", 103}, {"Down", 56},  {"Up", 103},   {"3", 102},
                 {"2", 94},   {"1", 86},     {"4", 18},     {"6", 53},     {"7", 0},
                 {"8", 27},   {"Left", 26},  {"Up", 93},    {"Up", 61}};
    std::string keys;
    for (const Step &step : steps) keys += std::string(step.key) + " ";
    HeadlessRun run = RunHeadless(keys + "Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    // The boxes shown before each key: hydrogen first, then one per step.
    std::vector<std::string> shown;
    std::vector<std::string> lines = run.TraceLines();
    // Only a box drawn straight after the key labels counts, which leaves out the InvertBox lines
    // that hide the cursor again.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("ShowKeyLabels", 0) == 0 && lines[i + 1].rfind("InvertBox", 0) == 0)
            shown.push_back(lines[i + 1]);
    // The loop below indexes shown by step, so a wrong count must stop the test: 24 steps need 25
    // boxes.
    ASSERT_EQ(shown.size(), std::size(steps) + 1);
    EXPECT_EQ(shown[0], "InvertBox 52 7 78 23");
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        int e = steps[i].element;
        EXPECT_EQ(shown[i + 1], CursorBoxLine(e))
            << "after step " << i << " (" << steps[i].key << ")";
    }
}
}  // namespace
