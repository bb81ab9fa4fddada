// kiv-term-dots: checks a tmux capture of kiv-term in a character mode against a screenshot of
// kiv-headless: the capture's characters, read back as dots (braille 2 x 4 a cell, blocks
// 2 x 2), are the screenshot reduced for a terminal of the capture's size.
//   kiv-term-dots braille|blocks COLS ROWS SHOT.pbm CAPTURE.txt   (exit 0: the same)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/term/layout.h"

namespace {
std::vector<uint32_t> CodePoints(const std::string &line) {
    std::vector<uint32_t> out;
    for (std::size_t i = 0; i < line.size();) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        int length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        uint32_t code = length == 1 ? c : c & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + std::size_t(k) < line.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(line[i + std::size_t(k)]) & 0x3F);
        out.push_back(code);
        i += std::size_t(length);
    }
    return out;
}

// The dot at (dx, dy) of a cell showing c, or -1 when c is no character of the mode.
int Dot(int mode, uint32_t c, int dx, int dy) {
    if (mode == TermBraille) {
        if (c == ' ') return 0;
        if (c < 0x2800 || c > 0x28FF) return -1;
        static const int bit[4][2] = {{0, 3}, {1, 4}, {2, 5}, {6, 7}};
        return int((c - 0x2800) >> bit[dy][dx] & 1);
    }
    // Quadrants: top left, top right, bottom left, bottom right.
    static const struct { uint32_t c; int quads; } blocks[] = {
        {' ', 0}, {0x2598, 1}, {0x259D, 2}, {0x2580, 3}, {0x2596, 4}, {0x258C, 5}, {0x259E, 6},
        {0x259B, 7}, {0x2597, 8}, {0x259A, 9}, {0x2590, 10}, {0x259C, 11}, {0x2584, 12},
        {0x2599, 13}, {0x259F, 14}, {0x2588, 15}};
    for (const auto &b : blocks)
        if (b.c == c) return b.quads >> (dy * 2 + dx) & 1;
    return -1;
}
}  // namespace

int main(int argc, char **argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: kiv-term-dots braille|blocks COLS ROWS SHOT.pbm CAPTURE.txt\n");
        return 2;
    }
    int mode = std::strcmp(argv[1], "blocks") == 0 ? TermBlocks : TermBraille;
    int cols = std::atoi(argv[2]), rows = std::atoi(argv[3]);
    std::ifstream shotFile(argv[4], std::ios::binary);
    std::string shot((std::istreambuf_iterator<char>(shotFile)), std::istreambuf_iterator<char>());
    const std::string head = "P4\n640 200\n";
    if (shot.size() != head.size() + 16000) {
        std::fprintf(stderr, "kiv-term-dots: %s is no 640 x 200 PBM\n", argv[4]);
        return 2;
    }
    auto screen = reinterpret_cast<ScreenBits>(shot.data() + head.size());
    TermLayout layout;
    TermLayOut(mode, cols, rows, 0, 0, false, 0, 0, layout);
    std::vector<uint8_t> dots(std::size_t(layout.dotsWide * layout.dotsHigh));
    TermReduce(screen, layout, dots.data(), true);

    std::ifstream capture(argv[5]);
    std::vector<std::vector<uint32_t>> lines;
    for (std::string line; std::getline(capture, line);) lines.push_back(CodePoints(line));
    int wrong = 0, foreign = 0;
    for (int row = 0; row < layout.heightCells; ++row)
        for (int col = 0; col < layout.widthCells; ++col) {
            std::size_t r = std::size_t(layout.originRow + row), k = std::size_t(layout.originCol + col);
            uint32_t c = r < lines.size() && k < lines[r].size() ? lines[r][k] : ' ';
            for (int dy = 0; dy < layout.cellHeight; ++dy)
                for (int dx = 0; dx < layout.cellWidth; ++dx) {
                    int shown = Dot(mode, c, dx, dy);
                    int i = col * layout.cellWidth + dx, j = row * layout.cellHeight + dy;
                    if (shown < 0) ++foreign;
                    else if (shown != dots[std::size_t(j * layout.dotsWide + i)]) {
                        if (wrong++ < 8) std::printf("cell %d,%d dot %d,%d shows %d (U+%04X)\n", col, row, dx, dy, shown, c);
                    }
                }
        }
    if (wrong || foreign) {
        std::printf("%d dots differ, %d dots in characters of no %s\n", wrong, foreign, argv[1]);
        return 1;
    }
    return 0;
}
