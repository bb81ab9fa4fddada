// The user data card through kiv-headless: the window placed around the widest text, the nine
// lines as one block at that text's left edge, any key closing it and putting the screen back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/headless_run.h"
#include "tests/trace_words.h"
#include "tests/window_checks.h"

namespace {

// A settings file with the nine card codes and blank display lines.
HeadlessOptions WithCard(const std::vector<int> &codes) {
    std::string text = "[Dlines]\r\nDLINE1=0\r\nDLINE2=0\r\n[Dcard]\r\n";
    for (std::size_t n = 0; n < codes.size(); ++n)
        text += "LINE" + std::to_string(n + 1) + "=" + std::to_string(codes[n]) + "\r\n";
    return {.withConfig = true, .config = text};
}

// The quoted text at the end of a DrawText or TextWidth line ("... \"text\"" or "... = n").
std::string QuotedText(const std::string &line) {
    std::size_t open = line.find('"'), close = line.rfind('"');
    return open == std::string::npos ? "" : line.substr(open, close - open + 1);
}

// The calls of the card's first opening: its ten TextWidth lines up to its CloseWindow.
std::vector<std::string> FirstCard(const std::vector<std::string> &lines) {
    std::vector<std::string> card = TraceSlice(lines, Call("TextWidth", {LargeFont}));
    if (card.size() < 24) return {};
    card.resize(24);  // 10 widths, the window, 10 texts, labels, the key
    return card;
}

TEST(UserDataCard, TheWindowSitsAroundTheWidestTextAndTheLinesShareItsLeftEdge) {
    const std::vector<int> oneToNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        const char *name;
        bool withFile;
        std::vector<int> codes;
        const char *keys;  // move, then open
        std::string window;
        int headingLeft, linesLeft;
    } cases[] = {
        // The widest is line 8, SPECIFIC HEAT: 3.450 cal/g/°C, 290 pixels.
        {"hydrogen, codes 1 to 9", true, oneToNine, "F3",
         Call("OpenWindow", {WinPopupBold, 160, 1, 480, 188}), 224, 175},
        {"Enter opens the same card", true, oneToNine, "Enter",
         Call("OpenWindow", {WinPopupBold, 160, 1, 480, 188}), 224, 175},
        // No settings file: nine empty lines, the heading is the widest text.
        {"all codes 0",
         false,
         {},
         "F3",
         Call("OpenWindow", {WinPopupBold, 209, 1, 431, 188}),
         224,
         224},
        // ATOMIC NUMBER: 1 is 160 pixels, narrower than Hydrogen - H at 192.
        {"heading wider than the lines",
         true,
         {1, 0, 0, 0, 1, 0, 0, 0, 1},
         "F3",
         Call("OpenWindow", {WinPopupBold, 209, 1, 431, 188}),
         224,
         224},
        // Francium - Fr is 208 pixels, ATOMIC WEIGHT: 223.0000 is 230.
        {"francium, a line wider than the heading",
         true,
         {2, 17},
         "1 F3",
         Call("OpenWindow", {WinPopupBold, 190, 1, 450, 188}),
         216,
         205},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run = RunHeadless(std::string(c.keys) + " Esc Esc",
                     c.withFile ? WithCard(c.codes) : HeadlessOptions{});
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> card = FirstCard(run.TraceLines());
        ASSERT_EQ(card.size(), 24u) << run.trace;
        for (int i = 0; i < 10; ++i) {
            std::string width = Call("TextWidth", {i == 0 ? LargeFont : MediumFont}) + " ";
            EXPECT_EQ(card[i].rfind(width, 0), 0u) << i;
        }
        EXPECT_EQ(card[10], c.window + " \"User Datacard\" = 1");
        EXPECT_EQ(card[11], Call("DrawText", {c.headingLeft, 20, RuleOpaque, LargeFont}) + " " +
                                QuotedText(card[0]));
        // Each line is drawn as it was measured, all at one left edge, 17 pixels apart.
        for (int n = 1; n <= 9; ++n) {
            std::string quoted = QuotedText(card[n]);
            int y = 37 + 17 * (n - 1);
            EXPECT_EQ(card[11 + n],
                      Call("DrawText", {c.linesLeft, y, RuleOpaque, MediumFont}) + " " + quoted)
                << n;
        }
        EXPECT_EQ(card[21], PressAnyKeyLine);
        EXPECT_EQ(card[22], GetKeyLine(KeyEscape));
        EXPECT_EQ(card[23], "CloseWindow 1");
    }
}

TEST(UserDataCard, HydrogenShowsItsNineChosenLines) {
    HeadlessRun run = RunHeadless("F3 Esc Esc", WithCard({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> card = FirstCard(run.TraceLines());
    ASSERT_EQ(card.size(), 24u) << run.trace;
    EXPECT_EQ(card[11], Call("DrawText", {224, 20, RuleOpaque, LargeFont, "Hydrogen - H"}));
    EXPECT_EQ(card[12], Call("DrawText", {175, 37, RuleOpaque, MediumFont, "ATOMIC NUMBER: 1"}));
    EXPECT_EQ(card[13],
              Call("DrawText", {175, 54, RuleOpaque, MediumFont, "ATOMIC WEIGHT: 1.0079"}));
    EXPECT_EQ(card[19], Call("DrawText", {175, 156, RuleOpaque, MediumFont,
                                          "SPECIFIC HEAT: 3.450 cal/g/\xF8"
                                          "C"}));
}

TEST(UserDataCard, AnyKeyClosesItPutsTheScreenBackAndIsConsumed) {
    ExpectEveryKeyOnlyCloses("", "F3",
                             {"Esc", "Enter", "F10", "F3", "F9", "Menu", "A-F10", "S-F1", "Right",
                              "8", "a", "Space", "0x0000"},
                             "InvertBox 52 7 78 23", WithCard({1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The texts drawn by every opening of the card, heading first, in the order of the run.
std::vector<std::vector<std::string>> CardTexts(const std::vector<std::string> &lines) {
    std::vector<std::vector<std::string>> cards;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(Call("OpenWindow", {WinPopupBold}) + " ", 0) != 0) continue;
        std::vector<std::string> texts;
        for (std::size_t j = i + 1; j < lines.size() && j <= i + 10; ++j)
            texts.push_back(QuotedText(lines[j]));
        cards.push_back(texts);
    }
    return cards;
}

// Lines are formatted afresh at every opening. A code the formatter has no line for (-1 from a
// cancelled choice, 99 from a hand-edited file) shows blank, never the text an earlier opening
// left in that line's buffer.
TEST(UserDataCard, ACancelledOrUnknownCodeShowsABlankLineNotAnOldOne) {
    HeadlessRun run = RunHeadless("F3 Esc F9 Down Enter F1 Esc F10 Esc Esc Right F3 Esc Esc",
                                  WithCard({1, 99, 2}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> cards = CardTexts(run.TraceLines());
    ASSERT_EQ(cards.size(), 3u) << run.trace;
    const std::vector<std::string> blank(6, "\"\"");
    auto expect = [&](const std::vector<std::string> &head) {
        std::vector<std::string> texts = head;
        texts.insert(texts.end(), blank.begin(), blank.end());
        return texts;
    };
    EXPECT_EQ(cards[0], expect({"\"Hydrogen - H\"", "\"ATOMIC NUMBER: 1\"", "\"\"",
                                "\"ATOMIC WEIGHT: 1.0079\""}));
    // Line 1 cancelled in the configuration (F1, Escape), then previewed with F10.
    EXPECT_EQ(cards[1], expect({"\"Hydrogen - H\"", "\"\"", "\"\"", "\"ATOMIC WEIGHT: 1.0079\""}));
    EXPECT_EQ(cards[2], expect({"\"Helium - He\"", "\"\"", "\"\"", "\"ATOMIC WEIGHT: 4.0026\""}));
}
}  // namespace
