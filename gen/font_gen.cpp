// Host generator of platform/font_data.cpp: the glyphs of SmallFont, MediumFont and LargeFont,
// cut from freely licensed console and X11 bitmap fonts and fitted to the three cell sizes.
// Usage: kiv-gen-fonts SMALL.psf.gz MEDIUM.pcf.gz LARGE.pcf.gz OUT.cpp [PREVIEW.pbm]
#include "gen/gen_common.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>
#include <map>

namespace {

// One glyph as cut from its source: up to 32 rows of up to 32 pixels, pixel x at bit 31 - x.
using SourceGlyph = std::array<uint32_t, 32>;

// Code page 437 bytes the fonts carry, with the Unicode character each one shows.
std::vector<std::pair<int, int>> WantedCharacters() {
    std::vector<std::pair<int, int>> wanted;
    for (int code = 0x20; code <= 0x7E; ++code) wanted.push_back({code, code});
    wanted.push_back({0xF1, 0x00B1});  // plus-minus
    wanted.push_back({0xF8, 0x00B0});  // degree
    return wanted;
}

std::string BaseName(const std::string &path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A PSF1 or PSF2 console font: its glyph rows and which glyph shows each Unicode character.
struct ConsoleFont {
    int width = 0;
    int height = 0;
    int bytesPerGlyph = 0;
    std::vector<uint8_t> glyphs;
    std::map<int, int> glyphOfCharacter;
};

uint32_t ReadLittle32(const std::vector<uint8_t> &bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

// PSF1: 4-byte header, 256 or 512 glyphs of one byte a row, then UCS-2 lists ended by 0xFFFF.
bool ParsePsf1(const std::vector<uint8_t> &bytes, ConsoleFont &font) {
    int mode = bytes[2];
    int count = (mode & 1) ? 512 : 256;
    font.width = 8;
    font.height = bytes[3];
    font.bytesPerGlyph = font.height;
    size_t end = 4 + size_t(count) * size_t(font.height);
    if (bytes.size() < end || !(mode & 2)) return false;
    font.glyphs.assign(bytes.begin() + 4, bytes.begin() + long(end));
    int glyph = 0;
    bool inSequence = false;
    for (size_t at = end; at + 1 < bytes.size() && glyph < count; at += 2) {
        int unit = bytes[at] | bytes[at + 1] << 8;
        if (unit == 0xFFFF) {
            ++glyph;
            inSequence = false;
        } else if (unit == 0xFFFE) {
            inSequence = true;  // combining sequences follow; they are not single characters
        } else if (!inSequence && !font.glyphOfCharacter.count(unit)) {
            font.glyphOfCharacter[unit] = glyph;
        }
    }
    return true;
}

// Reads the UTF-8 character at bytes[at], advancing at.
int NextUtf8(const std::vector<uint8_t> &bytes, size_t &at) {
    int lead = bytes[at++];
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    int value = extra ? lead & (0x3F >> extra) : lead;
    for (; extra > 0 && at < bytes.size(); --extra) value = value << 6 | (bytes[at++] & 0x3F);
    return value;
}

// PSF2: 32-byte header, glyphs, then UTF-8 lists each ended by 0xFF (0xFE starts sequences).
bool ParsePsf2(const std::vector<uint8_t> &bytes, ConsoleFont &font) {
    if (bytes.size() < 32) return false;
    uint32_t headerSize = ReadLittle32(bytes, 8), flags = ReadLittle32(bytes, 12);
    uint32_t count = ReadLittle32(bytes, 16);
    font.bytesPerGlyph = int(ReadLittle32(bytes, 20));
    font.height = int(ReadLittle32(bytes, 24));
    font.width = int(ReadLittle32(bytes, 28));
    size_t end = headerSize + size_t(count) * size_t(font.bytesPerGlyph);
    if (bytes.size() < end || !(flags & 1) || font.width > 32) return false;
    font.glyphs.assign(bytes.begin() + headerSize, bytes.begin() + long(end));
    uint32_t glyph = 0;
    bool inSequence = false;
    for (size_t at = end; at < bytes.size() && glyph < count;) {
        if (bytes[at] == 0xFF) {
            ++glyph, ++at;
            inSequence = false;
        } else if (bytes[at] == 0xFE) {
            inSequence = true, ++at;
        } else {
            int character = NextUtf8(bytes, at);
            if (!inSequence && !font.glyphOfCharacter.count(character))
                font.glyphOfCharacter[character] = int(glyph);
        }
    }
    return true;
}

bool LoadConsoleFont(const std::string &path, ConsoleFont &font) {
    std::vector<uint8_t> bytes;
    bool ok = ReadMaybeGzipped(path, bytes) && bytes.size() >= 4;
    if (ok && bytes[0] == 0x36 && bytes[1] == 0x04) ok = ParsePsf1(bytes, font);
    else if (ok && ReadLittle32(bytes, 0) == 0x864AB572) ok = ParsePsf2(bytes, font);
    else ok = false;
    if (!ok) std::fprintf(stderr, "%s: not a console font with a Unicode table\n", path.c_str());
    return ok;
}

bool ConsoleGlyph(const ConsoleFont &font, int character, SourceGlyph &rows) {
    auto found = font.glyphOfCharacter.find(character);
    if (found == font.glyphOfCharacter.end()) return false;
    rows.fill(0);
    int rowBytes = (font.width + 7) / 8;
    const uint8_t *glyph = &font.glyphs[size_t(found->second) * size_t(font.bytesPerGlyph)];
    for (int y = 0; y < font.height && y < 32; ++y) {
        uint32_t row = 0;
        for (int b = 0; b < rowBytes && b < 4; ++b)
            row |= uint32_t(glyph[y * rowBytes + b]) << (24 - 8 * b);
        rows[size_t(y)] = row;
    }
    return true;
}

// A glyph of an X11 bitmap font read through FreeType, placed in its character cell: row 0 is
// the top of the font's ascent.
bool BitmapFontGlyph(FT_Face face, int character, SourceGlyph &rows) {
    if (!FT_Get_Char_Index(face, FT_ULong(character))) return false;
    if (FT_Load_Char(face, FT_ULong(character), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return false;
    const FT_Bitmap &bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return false;
    int ascent = int(face->size->metrics.ascender >> 6);
    rows.fill(0);
    for (int y = 0; y < int(bitmap.rows); ++y) {
        int cellY = ascent - face->glyph->bitmap_top + y;
        for (int x = 0; x < int(bitmap.width); ++x) {
            int cellX = face->glyph->bitmap_left + x;
            bool ink = bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> (x % 8));
            if (ink && cellY >= 0 && cellY < 32 && cellX >= 0 && cellX < 32)
                rows[size_t(cellY)] |= 0x80000000u >> cellX;
        }
    }
    return true;
}

bool OpenBitmapFont(FT_Library library, const std::string &path, FT_Face &face) {
    if (FT_New_Face(library, path.c_str(), 0, &face) || face->num_fixed_sizes < 1 ||
        FT_Select_Size(face, 0)) {
        std::fprintf(stderr, "%s: cannot open as a bitmap font\n", path.c_str());
        return false;
    }
    return true;
}

// The three fonts as the program stores them.
struct FontTables {
    uint8_t small[256][8] = {};
    uint16_t medium[256][11] = {};
    uint16_t large[256][12] = {};
};

// True when the source has ink outside `rows` rows from `top` and `columns` columns from 0.
bool LosesInk(const SourceGlyph &source, int top, int rows, int columns) {
    uint32_t kept = columns >= 32 ? ~0u : ~(~0u >> columns);
    for (int y = 0; y < 32; ++y) {
        bool rowKept = y >= top && y < top + rows;
        if (source[size_t(y)] & (rowKept ? ~kept : ~0u)) return true;
    }
    return false;
}

// MediumFont: source rows 2..12 at cell x 1. A glyph with ink above row 2 (the backtick) is
// moved down just far enough to keep it; false when ink would still be lost.
bool FitMedium(const SourceGlyph &source, uint16_t cell[11]) {
    int firstInk = 0;
    while (firstInk < 32 && !source[size_t(firstInk)]) ++firstInk;
    int top = firstInk < 2 ? firstInk : 2;
    for (int y = 0; y < 11; ++y) cell[y] = uint16_t(source[size_t(top + y)] >> 17);
    return !LosesInk(source, top, 11, 9);
}

// LargeFont: source rows 1..12, every pixel doubled across; false when ink would be lost.
bool FitLarge(const SourceGlyph &source, uint16_t cell[12]) {
    for (int y = 0; y < 12; ++y) {
        uint32_t row = source[size_t(y + 1)] >> 24, wide = 0;
        for (int x = 0; x < 8; ++x)
            if (row & (0x80 >> x)) wide |= 0xC000u >> (2 * x);
        cell[y] = uint16_t(wide);
    }
    return !LosesInk(source, 1, 12, 8);
}

bool BuildTables(const ConsoleFont &smallSource, FT_Face medium, FT_Face large,
                 FontTables &tables) {
    bool ok = true;
    for (auto [code, character] : WantedCharacters()) {
        SourceGlyph rows;
        ok = ConsoleGlyph(smallSource, character, rows) && !LosesInk(rows, 0, 8, 8);
        for (int y = 0; ok && y < 8; ++y) tables.small[code][y] = uint8_t(rows[size_t(y)] >> 24);
        ok = ok && BitmapFontGlyph(medium, character, rows) && FitMedium(rows, tables.medium[code]);
        ok = ok && BitmapFontGlyph(large, character, rows) && FitLarge(rows, tables.large[code]);
        if (!ok) {
            std::fprintf(stderr, "U+%04X is missing from a source font or does not fit its cell\n",
                         character);
            return false;
        }
    }
    return true;
}

std::string CharacterComment(int code) {
    if (code == 0xF1) return "plus-minus";
    if (code == 0xF8) return "degree";
    if (code >= 0x20 && code < 0x7F) return Format("'%c'", code);
    return "";
}

// One glyph a line, rows as hex, with its byte and character in a comment; rowOf(code, y).
template <typename RowOf>
std::string TableText(const char *title, const char *declaration, int rows, int digits,
                      RowOf rowOf) {
    std::string text = Format("\n// %s\n%s = {\n", title, declaration);
    for (int code = 0; code < 256; ++code) {
        std::string line = "    {";
        for (int y = 0; y < rows; ++y)
            line += Format(y ? ", 0x%0*X" : "0x%0*X", digits, rowOf(code, y));
        std::string comment = CharacterComment(code);
        text +=
            line + Format("},  // 0x%02X%s%s\n", code, comment.empty() ? "" : " ", comment.c_str());
    }
    return text + "};\n";
}

std::string SourceText(const FontTables &tables, const std::string &smallName,
                       const std::string &mediumName, const std::string &largeName) {
    std::string text =
        "// Generated by gen/font_gen.cpp, do not edit: run the build's \"regenerate\" target "
        "instead.\n"
        "// Glyphs of SmallFont, MediumFont and LargeFont by code page 437 byte: printable ASCII, "
        "the\n"
        "// plus-minus sign 0xF1 and the degree sign 0xF8; every other entry is blank. Licences:\n"
        "// font_data_licences.md.\n"
        "#include \"platform/font_data.h\"\n";
    text +=
        TableText(Format("SmallFont, 8 x 8: %s (console-setup-linux).", smallName.c_str()).c_str(),
                  "const uint8_t SmallGlyphs[256][8]", 8, 2,
                  [&](int code, int y) { return unsigned(tables.small[code][y]); });
    text += "static_assert(sizeof(SmallGlyphs) == 2048);\n";
    text += TableText(
        Format("MediumFont, 10 x 11: %s (xfonts-base) rows 2-12 at x 1.", mediumName.c_str())
            .c_str(),
        "const uint16_t MediumGlyphs[256][11]", 11, 4,
        [&](int code, int y) { return unsigned(tables.medium[code][y]); });
    text += "static_assert(sizeof(MediumGlyphs) == 5632);\n";
    text += TableText(
        Format("LargeFont, 16 x 12: %s (xfonts-base) rows 1-12, each pixel doubled across.",
               largeName.c_str())
            .c_str(),
        "const uint16_t LargeGlyphs[256][12]", 12, 4,
        [&](int code, int y) { return unsigned(tables.large[code][y]); });
    text += "static_assert(sizeof(LargeGlyphs) == 6144);\n";
    return text;
}

// Draws text in one font onto the preview sheet; returns the width drawn.
int PreviewText(Canvas &sheet, const FontTables &tables, int font, int x, int y,
                const std::string &text) {
    int width = font == 0 ? 8 : font == 1 ? 10 : 16, height = font == 0 ? 8 : font == 1 ? 11 : 12;
    for (unsigned char code : text) {
        for (int row = 0; row < height; ++row) {
            unsigned bits = font == 0 ? unsigned(tables.small[code][row]) << 8
                          : font == 1 ? tables.medium[code][row] : tables.large[code][row];
            for (int column = 0; column < width; ++column)
                if (bits & (0x8000u >> column)) SetPixel(sheet, x + column, y + row, 1);
        }
        x += width;
    }
    return width * int(text.size());
}

// Every glyph of each font, then sample lines in plain and inverted form, on a 640-wide sheet.
Canvas PreviewSheet(const FontTables &tables) {
    Canvas sheet = MakeCanvas(640, 330);
    std::string all;
    for (auto [code, character] : WantedCharacters()) all.push_back(char(code));
    const std::string samples[] = {"Hydrogen  H  1.0079  -259.20 \xF8" "C",
                                   "Oxidation States: [\xF1" "4] 2   `quote' {x|y} ~_^",
                                   "Help Info Data AllData Find MWC State Family"};
    int y = 4;
    for (int font = 0; font < 3; ++font) {
        int perLine = font == 2 ? 38 : 60, height = font == 0 ? 8 : font == 1 ? 11 : 12;
        for (size_t start = 0; start < all.size(); start += size_t(perLine), y += height + 2)
            PreviewText(sheet, tables, font, 4, y, all.substr(start, size_t(perLine)));
        for (const std::string &sample : samples) {
            int width = PreviewText(sheet, tables, font, 4, y, sample);
            for (int row = 0; row < height; ++row)  // the same text white on black beside it
                for (int x = 0; x < width && x + 8 + width < 636; ++x)
                    SetPixel(sheet, 8 + width + x, y + row, !GetPixel(sheet, 4 + x, y + row));
            y += height + 2;
        }
        y += 6;
    }
    return sheet;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr,
                     "usage: %s SMALL.psf.gz MEDIUM.pcf.gz LARGE.pcf.gz OUT.cpp [PREVIEW.pbm]\n",
                     argv[0]);
        return 2;
    }
    FT_Library library;
    FT_Face medium = nullptr, large = nullptr;
    ConsoleFont smallSource;
    static FontTables tables;
    if (FT_Init_FreeType(&library)) return 1;
    bool ok = LoadConsoleFont(argv[1], smallSource) && OpenBitmapFont(library, argv[2], medium) &&
              OpenBitmapFont(library, argv[3], large) &&
              BuildTables(smallSource, medium, large, tables);
    ok = ok && WriteWholeFile(argv[4], SourceText(tables, BaseName(argv[1]), BaseName(argv[2]),
                                                  BaseName(argv[3])));
    if (ok && argc == 6) ok = WritePbm(argv[5], PreviewSheet(tables));
    FT_Done_FreeType(library);
    return ok ? 0 : 1;
}
