// Checks shared by the tests of the modal windows.
#include "tests/window_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

void ExpectEveryKeyOnlyCloses(const std::string &before, const std::string &open,
                              const std::vector<std::string> &closers, const std::string &cursor,
                              const HeadlessOptions &options) {
    for (const std::string &key : closers) {
        SCOPED_TRACE(key);
        HeadlessRun run = RunHeadless(before + " @shot before " + open + " @shot open " + key +
                                          " @shot after Esc",
                                      options);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<unsigned char> shotBefore = run.Shot("before"), shotAfter = run.Shot("after");
        ASSERT_EQ(shotBefore.size(), ShotBytes);
        EXPECT_EQ(shotBefore, shotAfter);
        EXPECT_NE(shotBefore, run.Shot("open"));
        std::vector<std::string> lines = run.TraceLines();
        std::vector<std::string> rest = TraceSlice(lines, "CloseWindow 1");
        ASSERT_GE(rest.size(), 3u);
        // Straight back to the main screen, with the cursor where it was.
        EXPECT_EQ(rest[1].rfind("ShowKeyLabels \"Help\"", 0), 0u) << rest[1];
        EXPECT_EQ(rest[2], cursor);
        for (const char *other : {"OpenWindow", "RunMenu", "PickList", "ConfigNew"}) {
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [&](const std::string &l) { return l.rfind(other, 0) == 0; }),
                      other == std::string("OpenWindow") ? 1 : 0)
                << other;
        }
    }
}

void ExpectWindowFitsTheScreen(const std::string &openWindowLine) {
    int style = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(openWindowLine.c_str(), "OpenWindow %d %d %d %d %d", &style, &x1, &y1,
                          &x2, &y2),
              5)
        << openWindowLine;
    EXPECT_GE(x1, 0) << openWindowLine;
    EXPECT_LE(x2 + WinShadowWidth, ScreenWidth - 1) << openWindowLine;  // the shadow strip
}
