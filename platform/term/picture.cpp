// Conversion and difference. Character modes: the dots of TermReduce become characters, and the
// cells whose character changed are written, a run a row. Pixel
// modes: the cells under changed screen bytes are gathered into rectangles, each converted by a
// chafa canvas of its own and placed at its cell.
#include "platform/term/picture.h"

#include <chafa.h>
#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/colours.h"
#include "platform/pal.h"
#include "platform/term/tty.h"

namespace {
constexpr int MergeGap = 3;  // changed cells this close in a row go in one rectangle
// A kitty terminal keeps every image placed, the covered ones too: after this many the screen
// is cleared of them and sent whole again, so its memory stays bounded.
constexpr int KittyPlacementLimit = 400;
constexpr char KittyDeleteAll[] = "\033_Ga=d,d=A\033\\";
int KittyPlacements = 0;

TermLayout Layout;
uint8_t Shown[ScreenHeight][ScreenRowBytes];
bool HaveShown = false;
std::vector<uint8_t> Dots, Rgba;
std::vector<uint32_t> Cells;     // character modes: the character shown in each picture cell
std::vector<uint8_t> DirtyCells; // pixel modes: cells to send, a byte a cell
struct CellRectangle {
    int col, row, cols, rows;
};
std::vector<CellRectangle> Runs, Open;  // a row's runs of changed cells; rectangles growing
ChafaCanvasConfig *SymbolConfig = nullptr;
ChafaCanvas *SymbolCanvas = nullptr;
ChafaTermInfo *Info = nullptr;

void MoveTo(std::string &out, int row, int col) {
    out += tiparm(TtyCap("cup"), row, col);
}

void PutRgb(uint8_t *pixel, uint32_t rgb, uint8_t alpha) {
    pixel[0] = uint8_t(rgb >> 16), pixel[1] = uint8_t(rgb >> 8), pixel[2] = uint8_t(rgb), pixel[3] = alpha;
}

void AppendUtf8(std::string &out, uint32_t c) {
    char bytes[8];
    int n = g_unichar_to_utf8(gunichar(c), bytes);
    out.append(bytes, std::size_t(n));
}

void FreeSymbols() {
    if (SymbolCanvas) chafa_canvas_unref(SymbolCanvas);
    if (SymbolConfig) chafa_canvas_config_unref(SymbolConfig);
    SymbolCanvas = nullptr, SymbolConfig = nullptr;
}

ChafaCanvasConfig *NewConfig(int widthCells, int heightCells) {
    ChafaCanvasConfig *config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, widthCells, heightCells);
    chafa_canvas_config_set_cell_geometry(config, Layout.cellWidth, Layout.cellHeight);
    chafa_canvas_config_set_fg_color(config, InkRgb);
    chafa_canvas_config_set_bg_color(config, PaperRgb);
    chafa_canvas_config_set_work_factor(config, 1.0f);
    chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
    chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
    return config;
}

void SetUpSymbols() {
    if (Layout.mode == TermAscii) {
        SymbolConfig = NewConfig(Layout.widthCells, Layout.heightCells);
        chafa_canvas_config_set_canvas_mode(SymbolConfig, CHAFA_CANVAS_MODE_FGBG);
        ChafaSymbolMap *map = chafa_symbol_map_new();
        chafa_symbol_map_add_by_tags(map, CHAFA_SYMBOL_TAG_ASCII);
        chafa_canvas_config_set_symbol_map(SymbolConfig, map);
        chafa_symbol_map_unref(map);
        SymbolCanvas = chafa_canvas_new(SymbolConfig);
    }
    Dots.assign(std::size_t(Layout.dotsWide) * std::size_t(Layout.dotsHigh), 0);
    Rgba.assign(Dots.size() * 4, 0);
    Cells.assign(std::size_t(Layout.widthCells) * std::size_t(Layout.heightCells), 0);
}

// Braille (2 x 4 dots) and quadrant blocks (2 x 2) are exact encodings of a cell's dots and
// are made here; chafa's symbol matcher approximates, and misses some dense cells (204 dots of
// the main screen at 80 x 24), so it draws only the ASCII form, which has no exact one.
uint32_t CellCharacter(int col, int row) {
    const uint8_t *dots = &Dots[std::size_t(row * Layout.cellHeight * Layout.dotsWide + col * Layout.cellWidth)];
    auto dot = [&](int dx, int dy) { return dots[std::size_t(dy * Layout.dotsWide + dx)] != 0; };
    if (Layout.mode == TermBraille) {
        static const int bit[4][2] = {{0, 3}, {1, 4}, {2, 5}, {6, 7}};
        uint32_t bits = 0;
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (dot(dx, dy)) bits |= 1u << bit[dy][dx];
        return bits ? 0x2800 + bits : ' ';  // a space costs a byte, not three
    }
    if (Layout.mode == TermBlocks) {
        static const uint32_t quadrants[16] = {' ', 0x2598, 0x259D, 0x2580, 0x2596, 0x258C, 0x259E, 0x259B,
                                               0x2597, 0x259A, 0x2590, 0x259C, 0x2584, 0x2599, 0x259F, 0x2588};
        return quadrants[dot(0, 0) | dot(1, 0) << 1 | dot(0, 1) << 2 | dot(1, 1) << 3];
    }
    return chafa_canvas_get_char_at(SymbolCanvas, col, row);
}

void ShowSymbols(ScreenBits screen, std::string &out) {
    TermReduce(screen, Layout, Dots.data(), !HaveShown);
    if (Layout.mode == TermAscii) {
        for (std::size_t i = 0; i < Dots.size(); ++i) PutRgb(&Rgba[i * 4], Dots[i] ? InkRgb : PaperRgb, 255);
        chafa_canvas_draw_all_pixels(SymbolCanvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, Rgba.data(),
                                     Layout.dotsWide, Layout.dotsHigh, Layout.dotsWide * 4);
    }
    for (int row = 0; row < Layout.heightCells; ++row) {
        uint32_t *shown = &Cells[std::size_t(row * Layout.widthCells)];
        int first = -1, last = -1;
        for (int col = 0; col < Layout.widthCells; ++col) {
            uint32_t c = CellCharacter(col, row);
            if (c != shown[col]) {
                if (first < 0) first = col;
                last = col;
            }
            shown[col] = c;
        }
        if (first < 0) continue;
        MoveTo(out, Layout.originRow + row, Layout.originCol + first);
        for (int col = first; col <= last; ++col) AppendUtf8(out, shown[col]);
    }
}

// The picture's pixels for the cells from (col, row), cols x rows of them, into Rgba; what lies
// beyond the screen's edge is transparent, so the terminal's margin stays as it is.
void FillRectangle(ScreenBits screen, int col, int row, int cols, int rows) {
    int wide = cols * Layout.cellWidth, high = rows * Layout.cellHeight, s = Layout.scale;
    Rgba.resize(std::size_t(wide) * std::size_t(high) * 4);
    for (int py = 0; py < high; ++py) {
        int top = row * Layout.cellHeight + py;  // above the picture for a sixel band's rows
        int y = top < 0 ? ScreenHeight : top / s;
        uint8_t *pixel = &Rgba[std::size_t(py) * std::size_t(wide) * 4];
        for (int px = 0; px < wide; ++px, pixel += 4) {
            int x = (col * Layout.cellWidth + px) / s;
            if (x >= ScreenWidth || y >= ScreenHeight) PutRgb(pixel, PaperRgb, 0);
            else PutRgb(pixel, (screen[y][x >> 3] >> (7 - (x & 7)) & 1) ? InkRgb : PaperRgb, 255);
        }
    }
}

void SendRectangle(ScreenBits screen, int col, int row, int cols, int rows, std::string &out) {
    FillRectangle(screen, col, row, cols, rows);
    ChafaCanvasConfig *config = NewConfig(cols, rows);
    // Sixels in the two colours alone: chafa then maps each pixel to ink or paper rather than
    // building a palette (a quarter of the work, and exact).
    chafa_canvas_config_set_canvas_mode(config, Layout.mode == TermSixel ? CHAFA_CANVAS_MODE_FGBG
                                                                         : CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_pixel_mode(config, Layout.mode == TermKitty ? CHAFA_PIXEL_MODE_KITTY
                                                                        : CHAFA_PIXEL_MODE_SIXELS);
    ChafaCanvas *canvas = chafa_canvas_new(config);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, Rgba.data(),
                                 cols * Layout.cellWidth, rows * Layout.cellHeight,
                                 cols * Layout.cellWidth * 4);
    GString *bytes = chafa_canvas_print(canvas, Info);
    MoveTo(out, Layout.originRow + row, Layout.originCol + col);
    out.append(bytes->str, bytes->len);
    g_string_free(bytes, TRUE);
    chafa_canvas_unref(canvas);
    chafa_canvas_config_unref(config);
}

// Marks the cells under every screen byte that differs from what was shown.
void MarkChanges(ScreenBits screen) {
    int s = Layout.scale;
    for (int y = 0; y < ScreenHeight; ++y) {
        if (HaveShown && std::memcmp(Shown[y], screen[y], sizeof Shown[y]) == 0) continue;
        int row0 = y * s / Layout.cellHeight, row1 = ((y + 1) * s - 1) / Layout.cellHeight;
        for (int b = 0; b < ScreenRowBytes; ++b) {
            if (HaveShown && Shown[y][b] == screen[y][b]) continue;
            int col0 = b * 8 * s / Layout.cellWidth, col1 = ((b + 1) * 8 * s - 1) / Layout.cellWidth;
            for (int row = row0; row <= row1; ++row)
                for (int col = col0; col <= col1; ++col)
                    DirtyCells[std::size_t(row * Layout.widthCells + col)] = 1;
        }
    }
}

// Sixel images are drawn in bands of six pixels (chafa would scale any other height): a
// rectangle's height is made a multiple of six by taking in rows below, or above at the foot of
// the terminal; they are sent again unchanged, or transparent beyond the picture.
void SixelRows(int &row, int &rows) {
    while ((rows * Layout.cellHeight) % 6 != 0) {
        if (Layout.originRow + row + rows < Layout.rowsFree) ++rows;
        else if (Layout.originRow + row > 0) --row, ++rows;
        else break;
    }
}

void Send(ScreenBits screen, const CellRectangle &r, std::string &out) {
    int top = r.row, rows = r.rows;
    if (Layout.mode == TermSixel) SixelRows(top, rows);
    SendRectangle(screen, r.col, top, r.cols, rows, out);
    ++KittyPlacements;
}

// The changed cells as rectangles: each row's runs of changed cells (joined across gaps of
// fewer than MergeGap cells), a run continuing the rectangle above it when it spans the same
// columns. So a window that opens is one rectangle and the key-label bar below it another.
void ShowPixels(ScreenBits screen, std::string &out) {
    if (Layout.mode == TermKitty && KittyPlacements >= KittyPlacementLimit) {
        out += KittyDeleteAll;
        KittyPlacements = 0;
        HaveShown = false;
    }
    std::fill(DirtyCells.begin(), DirtyCells.end(), 0);
    MarkChanges(screen);
    int wide = Layout.widthCells, openCount = 0;
    for (int row = 0; row <= Layout.heightCells; ++row) {
        const uint8_t *dirty = &DirtyCells[std::size_t(std::min(row, Layout.heightCells - 1) * wide)];
        int runCount = 0;
        for (int col = 0; row < Layout.heightCells && col < wide; ++col) {
            if (!dirty[col]) continue;
            int last = col, gap = 0;
            for (int c = col + 1; c < wide && gap < MergeGap; ++c) {
                if (dirty[c]) last = c, gap = 0;
                else ++gap;
            }
            Runs[runCount++] = {col, row, last - col + 1, 1};
            col = last;
        }
        // Rectangles that no run of this row continues are complete.
        int kept = 0;
        for (int i = 0; i < openCount; ++i) {
            CellRectangle &r = Open[i];
            bool continued = false;
            for (int k = 0; k < runCount && !continued; ++k) {
                if (Runs[k].rows && Runs[k].col == r.col && Runs[k].cols == r.cols) {
                    ++r.rows, Runs[k].rows = 0, continued = true;
                }
            }
            if (continued) Open[kept++] = r;
            else Send(screen, r, out);
        }
        openCount = kept;
        for (int k = 0; k < runCount; ++k)
            if (Runs[k].rows) Open[openCount++] = Runs[k];
    }
}
}  // namespace

void PictureSetUp(const TermLayout &layout) {
    FreeSymbols();
    Layout = layout;
    HaveShown = false;
    KittyPlacements = 0;
    if (!Info) Info = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
    if (TermPixelMode(Layout.mode)) {
        DirtyCells.assign(std::size_t(Layout.widthCells) * std::size_t(Layout.heightCells), 0);
        Runs.assign(std::size_t(Layout.widthCells), {});  // runs are at least a cell apart
        Open.assign(std::size_t(Layout.widthCells), {});
    }
    else
        SetUpSymbols();
}

void PictureShow(ScreenBits screen, std::string &out) {
    if (HaveShown && std::memcmp(Shown, screen, sizeof Shown) == 0) return;
    if (TermPixelMode(Layout.mode)) ShowPixels(screen, out);
    else ShowSymbols(screen, out);
    std::memcpy(Shown, screen, sizeof Shown);
    HaveShown = true;
}

void PictureClose() {
    FreeSymbols();
    if (Info) chafa_term_info_unref(Info);
    Info = nullptr;
}
