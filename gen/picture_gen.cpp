// Host generator of screen/table_picture.cpp: draws the periodic table picture (cell outlines,
// metal/non-metal staircase, connectors, element symbols and the title banner) from the cell table.
// Usage: kiv-gen-picture SLAB.otf CONDENSED.ttf BANNER.ttf OUT.cpp [PREVIEW.pbm]
#include "elements/element_tables.h"
#include "gen/gen_common.h"
#include "screen/cell_table.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int PictureWidth = 541;
constexpr int PictureHeight = 181;
constexpr int PictureRowBytes = (PictureWidth + 7) / 8;
constexpr int SymbolBaseline = 16;   // below the cell's top line
constexpr int SymbolMaxWidth = CursorWidth;
constexpr int SymbolComfortWidth = 25;  // wider symbols are set closer where the letters stay apart
constexpr int SlabPixelSize = 16;    // capitals 12 pixels high, descenders 3 below the baseline
constexpr int CondensedPixelSize = 14;  // capitals 10 pixels high, for the three-letter symbols
constexpr int BannerPixelSize = 19;  // capitals about 14 pixels high
constexpr int BannerLeft = 49, BannerRight = 489, BannerTop = 1, BannerBottom = 19;
constexpr char BannerText[] = "Kivarra";

// Cells whose left or top line is doubled: the metal/non-metal staircase.
constexpr int LeftDoubled[][2] = {{12, 1}, {13, 2}, {14, 3}, {15, 4}, {16, 5}};  // B Si As Te At
constexpr int TopDoubled[][2] = {{12, 2}, {13, 3}, {14, 4}, {15, 5}};            // Al Ge Sb Po

// The connectors from Ba and Ra to the first lanthanide and actinide cells, as corner points.
constexpr int BaConnector[][2] = {{60, 110}, {82, 110}, {82, 151}, {90, 151}};
constexpr int RaConnector[][2] = {{60, 130}, {71, 130}, {71, 170}, {90, 170}};

// One glyph rendered to one bit, with its placement relative to the pen on the baseline.
struct Glyph {
    int left = 0;      // first column, right of the pen
    int top = 0;       // rows above the baseline
    int width = 0;
    int rows = 0;
    int advance = 0;   // whole pixels
    std::vector<uint8_t> ink;
};

// Mono rendering of an auto-hinted outline: the fonts' own mono hinting thins the bold stems.
bool RenderGlyph(FT_Face face, int character, Glyph &glyph) {
    if (!FT_Get_Char_Index(face, FT_ULong(character))) return false;
    if (FT_Load_Char(face, FT_ULong(character), FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_LIGHT))
        return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO)) return false;
    const FT_Bitmap &bitmap = face->glyph->bitmap;
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.rows = int(bitmap.rows);
    glyph.advance = int((face->glyph->advance.x + 32) >> 6);
    glyph.ink.assign(size_t(glyph.width) * size_t(glyph.rows), 0);
    for (int y = 0; y < glyph.rows; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.ink[size_t(y * glyph.width + x)] =
                (bitmap.buffer[y * bitmap.pitch + x / 8] >> (7 - x % 8)) & 1;
    return true;
}

// A text laid out on a baseline: each glyph and the pen position it stands at.
struct Run {
    std::vector<Glyph> glyphs;
    std::vector<int> pens;
};

// Ink extent of a run across (left..right) and relative to the baseline (top..bottom, y down).
struct Extent {
    int left = 1 << 20, right = -(1 << 20), top = 1 << 20, bottom = -(1 << 20);
};

Extent InkExtent(const Run &run) {
    Extent extent;
    for (size_t i = 0; i < run.glyphs.size(); ++i) {
        const Glyph &glyph = run.glyphs[i];
        for (int y = 0; y < glyph.rows; ++y)
            for (int x = 0; x < glyph.width; ++x) {
                if (!glyph.ink[size_t(y * glyph.width + x)]) continue;
                int px = run.pens[i] + glyph.left + x, py = y - glyph.top;
                extent.left = std::min(extent.left, px), extent.right = std::max(extent.right, px);
                extent.top = std::min(extent.top, py), extent.bottom = std::max(extent.bottom, py);
            }
    }
    return extent;
}

// Stamps the run with its pen origin at (x, baseline) on the canvas.
void DrawRun(Canvas &canvas, const Run &run, int x, int baseline) {
    for (size_t i = 0; i < run.glyphs.size(); ++i) {
        const Glyph &glyph = run.glyphs[i];
        for (int y = 0; y < glyph.rows; ++y)
            for (int column = 0; column < glyph.width; ++column)
                if (glyph.ink[size_t(y * glyph.width + column)])
                    SetPixel(canvas, x + run.pens[i] + glyph.left + column,
                             baseline - glyph.top + y, 1);
    }
}

// True when no ink pixel of glyph `later` touches (even corner to corner) ink of glyph `earlier`.
bool GlyphsApart(const Run &run, size_t earlier, size_t later) {
    Canvas scratch = MakeCanvas(160, 80);
    Run one{{run.glyphs[earlier]}, {run.pens[earlier]}};
    DrawRun(scratch, one, 40, 50);
    const Glyph &glyph = run.glyphs[later];
    for (int y = 0; y < glyph.rows; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            if (!glyph.ink[size_t(y * glyph.width + x)]) continue;
            int px = 40 + run.pens[later] + glyph.left + x, py = 50 - glyph.top + y;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (GetPixel(scratch, px + dx, py + dy)) return false;
        }
    return true;
}

bool RunApart(const Run &run) {
    for (size_t i = 1; i < run.glyphs.size(); ++i)
        if (!GlyphsApart(run, i - 1, i)) return false;
    return true;
}

// Lays the text out at the face's own advances plus `tracking` pixels between letters.
bool LayOut(FT_Face face, const char *text, int tracking, Run &run) {
    run = Run{};
    int pen = 0;
    for (const char *c = text; *c; ++c) {
        Glyph glyph;
        if (!RenderGlyph(face, (unsigned char)*c, glyph)) {
            std::fprintf(stderr, "the face lacks '%c'\n", *c);
            return false;
        }
        run.pens.push_back(pen);
        pen += glyph.advance + tracking;
        run.glyphs.push_back(glyph);
    }
    return true;
}

// The face's own spacing, tightened a pixel at a time while the symbol is wider than the
// cursor box, never so far that two letters touch.
bool LayOutSymbol(FT_Face face, const char *symbol, Run &run) {
    Run tighter;
    if (!LayOut(face, symbol, 0, run)) return false;
    for (int tracking = -1; tracking > -6; --tracking) {
        Extent extent = InkExtent(run);
        if (extent.right - extent.left + 1 <= SymbolComfortWidth) break;
        if (!LayOut(face, symbol, tracking, tighter) || !RunApart(tighter)) break;
        run = tighter;
    }
    Extent extent = InkExtent(run);
    if (extent.right - extent.left + 1 <= SymbolMaxWidth) return true;
    std::fprintf(stderr, "symbol %s does not fit %d pixels\n", symbol, SymbolMaxWidth);
    return false;
}

void DrawHorizontal(Canvas &canvas, int x1, int x2, int y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) SetPixel(canvas, x, y, 1);
}

void DrawVertical(Canvas &canvas, int x, int y1, int y2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) SetPixel(canvas, x, y, 1);
}

void DrawCellOutline(Canvas &canvas, int column, int row) {
    int x = CellPitchX * column, y = CellPitchY * row;
    DrawHorizontal(canvas, x, x + CellPitchX, y);
    DrawHorizontal(canvas, x, x + CellPitchX, y + CellPitchY);
    DrawVertical(canvas, x, y, y + CellPitchY);
    DrawVertical(canvas, x + CellPitchX, y, y + CellPitchY);
}

template <size_t N>
void DrawPolyline(Canvas &canvas, const int (&points)[N][2]) {
    for (size_t i = 1; i < N; ++i) {
        if (points[i][1] == points[i - 1][1])
            DrawHorizontal(canvas, points[i - 1][0], points[i][0], points[i][1]);
        else DrawVertical(canvas, points[i][0], points[i - 1][1], points[i][1]);
    }
}

// Grid, staircase, the doubled line over the lanthanides, and the connectors.
void DrawLines(Canvas &canvas) {
    for (const CellPlace &place : CellTable) DrawCellOutline(canvas, place.column, place.row);
    for (const auto &cell : LeftDoubled)
        DrawVertical(canvas, CellPitchX * cell[0] + 1, CellPitchY * cell[1],
                     CellPitchY * (cell[1] + 1));
    for (const auto &cell : TopDoubled)
        DrawHorizontal(canvas, CellPitchX * cell[0], CellPitchX * (cell[0] + 1),
                       CellPitchY * cell[1] + 1);
    DrawHorizontal(canvas, 3 * CellPitchX, 12 * CellPitchX, 7 * CellPitchY + 1);
    DrawPolyline(canvas, BaConnector);
    DrawPolyline(canvas, RaConnector);
}

// Each symbol centred across its cursor box, on the baseline 16 pixels below the cell's top line.
bool DrawSymbols(Canvas &canvas, FT_Face slab, FT_Face condensed) {
    for (int element = 0; element < ElementCount; ++element) {
        const char *symbol = ElementSymbol[element];
        Run run;
        if (!LayOutSymbol(std::strlen(symbol) > 2 ? condensed : slab, symbol, run)) return false;
        Extent extent = InkExtent(run);
        int boxLeft = CellXOf(element) - PictureX, boxTop = CellYOf(element) - PictureY;
        int width = extent.right - extent.left + 1;
        int x = boxLeft + (SymbolMaxWidth - width) / 2 - extent.left;
        int baseline = boxTop - 2 + SymbolBaseline;
        if (baseline + extent.bottom > boxTop + CursorHeight - 1 ||
            baseline + extent.top < boxTop) {
            std::fprintf(stderr, "symbol %s leaves its cursor box\n", symbol);
            return false;
        }
        DrawRun(canvas, run, x, baseline);
    }
    return true;
}

// The title centred over the middle of the picture, within its band of row 0.
bool DrawBanner(Canvas &canvas, FT_Face banner) {
    Run run;
    for (int tracking = 0; tracking < 4; ++tracking)  // the italic letters must not run together
        if (!LayOut(banner, BannerText, tracking, run) || RunApart(run)) break;
    if (run.glyphs.empty()) return false;
    Extent extent = InkExtent(run);
    int width = extent.right - extent.left + 1, height = extent.bottom - extent.top + 1;
    int x = (BannerLeft + BannerRight + 1 - width) / 2 - extent.left;
    int baseline = (BannerTop + BannerBottom + 1 - height) / 2 - extent.top;
    if (width > BannerRight - BannerLeft + 1 || height > BannerBottom - BannerTop + 1) {
        std::fprintf(stderr, "the banner does not fit its band\n");
        return false;
    }
    DrawRun(canvas, run, x, baseline);
    return true;
}

// The PutImage form: words 1, 1, width, height (little-endian), then rows, MSB leftmost.
std::vector<uint8_t> ImageBytes(const Canvas &canvas) {
    std::vector<uint8_t> bytes = {1, 0, 1, 0, uint8_t(PictureWidth & 0xFF),
                                  uint8_t(PictureWidth >> 8), uint8_t(PictureHeight & 0xFF),
                                  uint8_t(PictureHeight >> 8)};
    for (int y = 0; y < PictureHeight; ++y)
        for (int byte = 0; byte < PictureRowBytes; ++byte) {
            int value = 0;
            for (int bit = 0; bit < 8; ++bit)
                value |= GetPixel(canvas, 8 * byte + bit, y) << (7 - bit);
            bytes.push_back(uint8_t(value));
        }
    return bytes;
}

std::string SourceText(const std::vector<uint8_t> &bytes, const std::string &faces) {
    std::string text =
        "// Generated by gen/picture_gen.cpp, do not edit: run the build's \"regenerate\" target "
        "instead.\n"
        "// TablePicture, the periodic table drawn once at start-up: 541 x 181 pixels in the "
        "PutImage\n"
        "// form, one picture row a line (1 = ink, leftmost pixel in the top bit).\n"
        "// Faces: " + faces + "; licences in table_picture_licences.md.\n"
        "#include \"screen/screen.h\"\n\n#include <iterator>\n\nconst uint8_t TablePicture[] = {\n";
    text += Format(
        "    0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X,  // 1, 1, %d, %d\n",
        bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7],
        PictureWidth, PictureHeight);
    for (int y = 0; y < PictureHeight; ++y) {
        std::string line = "    ";
        for (int byte = 0; byte < PictureRowBytes; ++byte)
            line += Format(byte ? " 0x%02X," : "0x%02X,",
                           bytes[size_t(8 + y * PictureRowBytes + byte)]);
        text += line + Format("  // %3d\n", y);
    }
    return text + "};\nstatic_assert(std::size(TablePicture) == 8 + 181 * 68);  // 12,316 bytes\n";
}

bool OpenFace(FT_Library library, const char *path, int pixelSize, FT_Face &face) {
    if (FT_New_Face(library, path, 0, &face) || FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize))) {
        std::fprintf(stderr, "%s: cannot open the face\n", path);
        return false;
    }
    return true;
}

std::string BaseName(const char *path) {
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s SLAB.otf CONDENSED.ttf BANNER.ttf OUT.cpp [PREVIEW.pbm]\n",
                     argv[0]);
        return 2;
    }
    FT_Library library;
    FT_Face slab = nullptr, condensed = nullptr, banner = nullptr;
    if (FT_Init_FreeType(&library)) return 1;
    Canvas picture = MakeCanvas(PictureWidth, PictureHeight);
    bool ok = OpenFace(library, argv[1], SlabPixelSize, slab) &&
              OpenFace(library, argv[2], CondensedPixelSize, condensed) &&
              OpenFace(library, argv[3], BannerPixelSize, banner);
    if (ok) DrawLines(picture);
    ok = ok && DrawSymbols(picture, slab, condensed) && DrawBanner(picture, banner);
    std::string faces = BaseName(argv[1]) + ", " + BaseName(argv[2]) + ", " + BaseName(argv[3]);
    ok = ok && WriteWholeFile(argv[4], SourceText(ImageBytes(picture), faces));
    if (ok && argc == 6) ok = WritePbm(argv[5], picture);
    FT_Done_FreeType(library);
    return ok ? 0 : 1;
}
