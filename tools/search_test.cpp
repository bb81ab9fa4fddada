// Element search through kiv-headless: the kind pick list, the three lists with their rows,
// titles and places, the row that becomes the current element, the blink, and the screen given
// back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "elements/element_tables.h"
#include "screen/screen.h"
#include "tests/headless_run.h"
#include "tests/trace_words.h"

namespace {
using namespace std::string_literals;

// Keys that put the main screen's cursor on the element: 7 jumps to hydrogen, Right steps on.
std::string Walk(int element) {
    std::string keys = "7";
    for (int i = 0; i < element; ++i) keys += " Right";
    return keys;
}

bool Starts(const std::string &line, const std::string &prefix) {
    return line.rfind(prefix, 0) == 0;
}

// The lines of the search, from its pick list to the last pause of the blink.
std::vector<std::string> SearchLines(const HeadlessRun &run) {
    std::vector<std::string> lines = TraceSlice(run.TraceLines(), "PickList"), search;
    int delays = 0;
    for (const std::string &line : lines) {
        search.push_back(line);
        if (line == "Delay 150" && ++delays == 6) break;
    }
    return search;
}

// Six times the selection shown or hidden on the element, each followed by a pause.
void ExpectBlink(const std::vector<std::string> &lines, std::size_t from, int element,
                 const std::string &what) {
    int toggles = 0;
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (Starts(lines[i], "InvertBox")) {
            EXPECT_EQ(lines[i], CursorBoxLine(element)) << what;
            ++toggles;
        } else if (lines[i] == "Delay 150") {
            EXPECT_TRUE(Starts(lines[i - 1], Call("DrawText", {120, 53, RuleXor, SmallFont})))
                << what << ": after the panel";
        } else {
            EXPECT_TRUE(Starts(lines[i], "DrawText 120 ")) << what << ": " << lines[i];
        }
    }
    EXPECT_EQ(toggles, 6) << what;
    EXPECT_EQ(lines.back(), "Delay 150") << what;
}

TEST(Search, TheHighlightedRowOfEachListBecomesTheElement) {
    struct Case {
        const char *keys;  // after F5: the kind, then the list's keys
        int kind, row, element;
    } cases[] = {
        {"Enter Enter", 0, 41, 0},     {"s v Enter", 0, 106, 22},
        {"Enter c c c c c c c c Enter", 0, 21, 23},  {"Enter Home Enter", 0, 0, 88},
        {"Enter End Esc", 0, 111, 39}, {"Enter c F9", 0, 14, 47},
        {"Enter Up F10", 0, 40, 66},   {"e Enter", 1, 0, 0},
        {"Down Enter Esc", 1, 0, 0},   {"e u Enter", 1, 91, 91},
        {"e u u Enter", 1, 109, 109},  {"e u u u Enter", 1, 110, 110},
        {"e u u u u Enter", 1, 111, 111}, {"e u u u u u Enter", 1, 91, 91},
        {"E PgDn Down Esc", 1, 11, 11}, {"a Enter", 2, 0, 0},
        {"a Esc", 2, 0, 0},            {"a 1 Enter", 2, 9, 9},
        {"a 1 1 Enter", 2, 10, 10},    {"a 1 1 1 F10", 2, 11, 11},
        {"Down Down Enter End Enter", 2, 111, 111},
    };
    const char *const titles[] = {"ShowDialog 154 14 \"Element Name\"",
                                  "ShowDialog 145 14 \"Element Symbol\"",
                                  "ShowDialog 145 14 \"Atomic Number\""};
    const char *const *texts[] = {ElementName, ElementSymbol, AtomicNumberText};
    for (const Case &c : cases) {
        HeadlessRun run = RunHeadless("F5 "s + std::string(c.keys) + " @shot after " +
                                      Walk(c.element) + " @shot walked Esc");
        ASSERT_EQ(run.status, 0) << c.keys << ": " << run.err;
        std::vector<std::string> lines = SearchLines(run);
        ASSERT_GE(lines.size(), 118u) << c.keys;
        EXPECT_EQ(lines[0], "PickList \"&Search by Element Name|S&earch by Atomic Symbol|"
                            "Se&arch by Atomic Number\" 120 45 0 0 = "s + std::to_string(c.kind))
            << c.keys;
        EXPECT_EQ(lines[1], "InitDialog") << c.keys;
        for (int i = 0; i < ElementCount; ++i) {
            std::string add = std::string("AddListItem 0 ") + (c.kind == 0 ? "-2" : "-1") + " \"" +
                              texts[c.kind][i] + "\"";
            EXPECT_EQ(lines[2 + i], add) << c.keys;
        }
        EXPECT_EQ(lines[114], titles[c.kind]) << c.keys;
        EXPECT_EQ(lines[115], "RunDialog") << c.keys;
        EXPECT_EQ(lines[116], "GetListSelection 0 = "s + std::to_string(c.row)) << c.keys;
        EXPECT_EQ(lines[117], "CloseDialog") << c.keys;
        ExpectBlink(lines, 118, c.element, c.keys);
        // The lists leave nothing behind: the screen after the search equals the one reached by
        // walking to the same element.
        std::vector<unsigned char> after = run.Shot("after");
        EXPECT_EQ(after.size(), ShotBytes) << c.keys;
        EXPECT_TRUE(after == run.Shot("walked")) << c.keys;
        std::filesystem::remove_all(run.folder);
    }
}

TEST(Search, EscapeInTheKindListChangesNothingButStillBlinks) {
    for (const char *start : {"", "5 ", "7 Left "}) {
        int element = start[0] == '5' ? 77 : start[0] == '7' ? 111 : 0;
        HeadlessRun run = RunHeadless(std::string(start) + "@shot before F5 Esc @shot after Esc");
        ASSERT_EQ(run.status, 0) << start << run.err;
        std::vector<std::string> lines = SearchLines(run);
        ASSERT_FALSE(lines.empty()) << start;
        EXPECT_TRUE(Starts(lines[0], "PickList") && lines[0].ends_with(" = -1")) << lines[0];
        ExpectBlink(lines, 1, element, start);
        std::vector<std::string> all = run.TraceLines();
        EXPECT_EQ(std::count(all.begin(), all.end(), "InitDialog"), 0) << start;
        // The bar of blank labels is shown before the pick list.
        std::vector<std::string> bar = TraceSlice(all, GetKeyLine(KeyF5), "PickList");
        ASSERT_FALSE(bar.empty());
        EXPECT_EQ(bar.back(), "ShowKeyLabels null null null null null null null null null null");
        EXPECT_EQ(run.Shot("before").size(), ShotBytes);
        EXPECT_TRUE(run.Shot("before") == run.Shot("after")) << start;
        std::filesystem::remove_all(run.folder);
    }
}

TEST(Search, ThePickListAndEachListStandWhereTheyShould) {
    struct Case {
        const char *keys;
        int x1, y1, x2, y2;  // the window's frame
    } cases[] = {
        {"Enter @shot list Enter", 154, 14, 381, 183},
        {"e @shot list Enter", 145, 14, 372, 183},
        {"a @shot list Enter", 145, 14, 372, 183},
    };
    for (const Case &c : cases) {
        HeadlessRun run = RunHeadless("F5 @shot pick "s + std::string(c.keys) + " Esc");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<unsigned char> list = run.Shot("list"), pick = run.Shot("pick");
        ASSERT_EQ(list.size(), ShotBytes);
        for (int x = c.x1; x <= c.x2; ++x)
            EXPECT_TRUE(ShotInk(list, x, c.y1) && ShotInk(list, x, c.y2)) << x;
        for (int y = c.y1; y <= c.y2; ++y)
            EXPECT_TRUE(ShotInk(list, c.x1, y) && ShotInk(list, c.x2, y)) << y;
        // The first row highlighted: the band across the box, below the title bar.
        EXPECT_TRUE(ShotInk(list, c.x1 + 215, 46)) << c.keys;
        EXPECT_FALSE(ShotInk(list, c.x1 + 215, 58)) << c.keys;
        // The pick list at (120, 45), one-pixel frame, its first row highlighted.
        EXPECT_TRUE(ShotInk(pick, 120, 46) && ShotInk(pick, 121, 50)) << c.keys;
        std::filesystem::remove_all(run.folder);
    }
}
}  // namespace
