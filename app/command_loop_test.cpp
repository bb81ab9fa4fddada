// The command loop through kiv-headless: one pass's calls in order, keys reduced, the menu bar's
// choices dispatched exactly like their keys, and the ways the loop ends.
#include <gtest/gtest.h>

#include "tests/headless_run.h"
#include "tests/trace_words.h"

namespace {
// The calls a run makes after its first pass's key, up to the end.
std::vector<std::string> AfterFirstKey(const HeadlessRun &run) {
    std::vector<std::string> lines = run.TraceLines(), rest;
    bool seen = false;
    for (const std::string &line : lines) {
        if (seen) rest.push_back(line);
        else if (line.rfind("GetKey", 0) == 0) seen = true;
    }
    return rest;
}

TEST(CommandLoop, APassShowsTheLabelsAndSelectionAroundOneKey) {
    HeadlessRun run = RunHeadless("0x4D00 Esc");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> pass = TraceSlice(run.TraceLines(), "ShowKeyLabels", "GraphicsEnd");
    ASSERT_GE(pass.size(), 12u);
    EXPECT_EQ(pass[0].rfind("ShowKeyLabels \"Help\"", 0), 0u);
    EXPECT_EQ(pass[1], "InvertBox 52 7 78 23");
    std::size_t key = 0;
    while (key < pass.size() && pass[key].rfind("GetKey", 0) != 0) ++key;
    ASSERT_LT(key, pass.size());
    EXPECT_EQ(pass[key], GetKeyLine(KeyRight));
    // The same calls again right after the key hide the selection; then the next pass begins
    // with the cursor one element to the right.
    for (std::size_t i = 1; i < key; ++i) EXPECT_EQ(pass[key + i], pass[i]) << i;
    EXPECT_EQ(pass[2 * key].rfind("ShowKeyLabels", 0), 0u);
    EXPECT_EQ(pass[2 * key + 1], "InvertBox 562 7 588 23");
}

TEST(CommandLoop, MenuChoicesDoExactlyWhatTheirKeysDo) {
    struct Case {
        const char *menu, *key;
    } cases[] = {
        {"Menu Enter Enter", "F2"},          {"Menu e u", "F3"},
        {"Menu e a", "F4"},                  {"A-F10 t s", "F7"},
        {"Menu t f", "F8"},                  {"Menu h h", "F1"},
        {"Menu h a", "S-F1"},
    };
    for (const Case &c : cases) {
        // Whatever the command opens is closed by the keys that follow, up to the Escapes.
        const char *tail = " Esc Esc Esc Esc Esc Esc";
        HeadlessRun byMenu = RunHeadless(std::string(c.menu) + tail);
        HeadlessRun byKey = RunHeadless(std::string(c.key) + tail);
        std::vector<std::string> menuCalls = AfterFirstKey(byMenu), keyCalls = AfterFirstKey(byKey);
        // Drop the selection's hiding calls and the RunMenu line of the menu run.
        auto fromDispatch = [](std::vector<std::string> calls, bool menu) {
            std::size_t at = 0;
            if (menu) {
                while (at < calls.size() && calls[at].rfind("RunMenu", 0) != 0) ++at;
                ++at;
            } else {
                while (at < calls.size() && calls[at].rfind("DrawText 120 53", 0) != 0) ++at;
                ++at;
            }
            return std::vector<std::string>(calls.begin() + long(std::min(at, calls.size())),
                                            calls.end());
        };
        EXPECT_EQ(fromDispatch(menuCalls, true), fromDispatch(keyCalls, false)) << c.menu;
        EXPECT_EQ(byMenu.status, byKey.status) << c.menu;
    }
}

TEST(CommandLoop, TheMenuResultIsTheChosenKeyCode) {
    struct Case {
        const char *keys;
        std::string line;
    } cases[] = {
        {"Menu Enter Enter Esc Esc", Returning(Call("RunMenu", {0, 0}), KeyF2)},
        {"Menu Esc Esc", Returning(Call("RunMenu", {0, 0}), MenuEscaped)},
        {"Menu q", Returning(Call("RunMenu", {0, 0}), KeyF10)},
        {"Menu e x", Returning(Call("RunMenu", {0, 0}), KeyF10)},
        {"Menu h a Esc Esc", Returning(Call("RunMenu", {0, 0}), KeyShiftF1)},
    };
    for (const Case &c : cases) {
        HeadlessRun run = RunHeadless(c.keys);
        std::vector<std::string> lines = run.TraceLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.keys;
    }
}

TEST(CommandLoop, UnknownKeysAndLettersDoNothingOnTheMainScreen) {
    HeadlessRun quiet = RunHeadless(
        "@shot a x Q 0x0000 0xFFFF 0x1200 Tab Space Backspace Home End PgUp PgDn @shot b Esc");
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.Shot("a"), quiet.Shot("b"));
    for (const std::string &line : quiet.TraceLines()) {
        EXPECT_EQ(line.rfind("OpenWindow", 0), std::string::npos) << line;
        EXPECT_EQ(line.rfind("PickList", 0), std::string::npos) << line;
    }
}
}  // namespace
