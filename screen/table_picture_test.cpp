// Checks of the TablePicture bytes against the cell table: image header, cell outlines, the paper
// ring around every cursor box, symbols, empty grid positions, the doubled lines, the connectors
// and the banner band.
#include "elements/element_tables.h"
#include "screen/cell_table.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Width = 541;
constexpr int Height = 181;
constexpr int RowBytes = 68;
constexpr int BannerLeft = 49, BannerRight = 489, BannerTop = 1, BannerBottom = 19;

bool Ink(int x, int y) {
    return (TablePicture[8 + y * RowBytes + x / 8] >> (7 - x % 8)) & 1;
}

int Word(int index) {
    return TablePicture[2 * index] | TablePicture[2 * index + 1] << 8;
}

struct Box {
    int left, top, right, bottom;  // inclusive, picture pixels
};

bool Inside(const Box &box, int x, int y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

Box Outline(int column, int row) {
    return {CellPitchX * column, CellPitchY * row, CellPitchX * (column + 1),
            CellPitchY * (row + 1)};
}

Box CursorBox(int element) {
    int left = CellXOf(element) - PictureX, top = CellYOf(element) - PictureY;
    return {left, top, left + CursorWidth - 1, top + CursorHeight - 1};
}

// The second line of the metal/non-metal staircase and of the line above the lanthanides: inside
// the cell, next to its left or its top edge.
enum Edge { LeftEdge, TopEdge };
struct DoubledEdge {
    int element;
    Edge edge;
};
constexpr DoubledEdge DoubledEdges[] = {
    {4, LeftEdge}, {13, LeftEdge}, {32, LeftEdge}, {51, LeftEdge}, {84, LeftEdge},  // B Si As Te At
    {12, TopEdge}, {31, TopEdge},  {50, TopEdge},  {83, TopEdge},                   // Al Ge Sb Po
    {56, TopEdge}, {57, TopEdge},  {58, TopEdge},  {59, TopEdge},  {60, TopEdge},  // La Ce Pr Nd Pm
    {61, TopEdge}, {62, TopEdge},  {63, TopEdge},  {64, TopEdge},                  // Sm Eu Gd Tb
};

// The pixels of a doubled line, across the cell's whole side including both corners.
Box DoubledLine(const DoubledEdge &doubled) {
    Box cell = Outline(CellTable[doubled.element].column, CellTable[doubled.element].row);
    if (doubled.edge == LeftEdge) return {cell.left + 1, cell.top, cell.left + 1, cell.bottom};
    return {cell.left, cell.top + 1, cell.right, cell.top + 1};
}

// The connectors from Ba and Ra to La and Ac as their one-pixel segments.
constexpr Box Connectors[] = {
    {60, 110, 82, 110}, {82, 110, 82, 151}, {82, 151, 90, 151},  // Ba to La
    {60, 130, 71, 130}, {71, 130, 71, 170}, {71, 170, 90, 170},  // Ra to Ac
};

// Every pixel the design puts a line on: the 112 outlines, the doubled lines, the connectors.
std::vector<bool> DesignedLines() {
    std::vector<bool> lines(size_t(Width * Height), false);
    auto mark = [&](const Box &box) {
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x) lines[size_t(y * Width + x)] = true;
    };
    for (const CellPlace &place : CellTable) {
        Box cell = Outline(place.column, place.row);
        mark({cell.left, cell.top, cell.right, cell.top});
        mark({cell.left, cell.bottom, cell.right, cell.bottom});
        mark({cell.left, cell.top, cell.left, cell.bottom});
        mark({cell.right, cell.top, cell.right, cell.bottom});
    }
    for (const DoubledEdge &doubled : DoubledEdges) mark(DoubledLine(doubled));
    for (const Box &segment : Connectors) mark(segment);
    return lines;
}

TEST(TablePicture, HeaderIsThePutImageFormOf541By181) {
    EXPECT_EQ(Word(0), 1);
    EXPECT_EQ(Word(1), 1);
    EXPECT_EQ(Word(2), Width);
    EXPECT_EQ(Word(3), Height);
    EXPECT_EQ(8 + Word(3) * ((Word(2) + 7) / 8), 12316);
    for (int y = 0; y < Height; ++y)  // the three bits past x 540 in each row are padding
        EXPECT_EQ(TablePicture[8 + y * RowBytes + RowBytes - 1] & 0x07, 0) << "row " << y;
}

TEST(TablePicture, EveryCellHasItsWholeOutline) {
    for (int element = 0; element < ElementCount; ++element) {
        Box cell = Outline(CellTable[element].column, CellTable[element].row);
        SCOPED_TRACE(ElementSymbol[element]);
        int gaps = 0;
        for (int x = cell.left; x <= cell.right; ++x)
            gaps += !Ink(x, cell.top) + !Ink(x, cell.bottom);
        for (int y = cell.top; y <= cell.bottom; ++y)
            gaps += !Ink(cell.left, y) + !Ink(cell.right, y);
        EXPECT_EQ(gaps, 0);
    }
}

// Inverting the cursor box must never touch a line, so the ring between box and outline is paper
// except where a doubled line runs.
TEST(TablePicture, CellInkOutsideTheCursorBoxIsOnlyADoubledLine) {
    for (int element = 0; element < ElementCount; ++element) {
        Box cell = Outline(CellTable[element].column, CellTable[element].row),
            box = CursorBox(element);
        ASSERT_EQ(box.left, cell.left + 2);
        ASSERT_EQ(box.bottom, cell.bottom - 2);
        SCOPED_TRACE(ElementSymbol[element]);
        for (int y = cell.top + 1; y < cell.bottom; ++y)
            for (int x = cell.left + 1; x < cell.right; ++x) {
                if (Inside(box, x, y) || !Ink(x, y)) continue;
                bool onDoubled = false;
                for (const DoubledEdge &doubled : DoubledEdges)
                    onDoubled |= doubled.element == element && Inside(DoubledLine(doubled), x, y);
                EXPECT_TRUE(onDoubled) << "stray ink at " << x << ", " << y;
            }
    }
}

// Each symbol: ink in its box, resting on the baseline 16 below the cell's top line, centred.
TEST(TablePicture, EverySymbolSitsCentredOnItsBaseline) {
    for (int element = 0; element < ElementCount; ++element) {
        Box box = CursorBox(element);
        int count = 0, left = Width, right = -1, baselineInk = 0;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x) {
                if (!Ink(x, y)) continue;
                ++count, left = std::min(left, x), right = std::max(right, x);
                baselineInk += y == box.top - 2 + 15;
            }
        SCOPED_TRACE(ElementSymbol[element]);
        EXPECT_GE(count, 25);
        EXPECT_GT(baselineInk, 0);
        EXPECT_LE(std::abs((left - box.left) - (box.right - right)), 1)
            << "ink " << left << ".." << right;
    }
}

// Only the designed lines cross the empty grid positions (the panel block, the caption corners,
// the end of row 6); row 0 also holds the banner, inside its band.
TEST(TablePicture, EmptyGridPositionsHoldOnlyTheDesignedLinesAndTheBanner) {
    std::vector<bool> occupied(18 * 9, false), lines = DesignedLines();
    for (const CellPlace &place : CellTable) occupied[size_t(place.row * 18 + place.column)] = true;
    const Box band = {BannerLeft, BannerTop, BannerRight, BannerBottom};
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 18; ++column) {
            if (occupied[size_t(row * 18 + column)]) continue;
            Box cell = Outline(column, row);
            int stray = 0;
            for (int y = cell.top; y <= cell.bottom; ++y)
                for (int x = cell.left; x <= cell.right; ++x)
                    stray += Ink(x, y) && !lines[size_t(y * Width + x)] && !Inside(band, x, y);
            EXPECT_EQ(stray, 0) << "column " << column << ", row " << row;
        }
}

TEST(TablePicture, StaircaseAndLanthanideLineAreTwoPixelsThick) {
    for (const DoubledEdge &doubled : DoubledEdges) {
        Box line = DoubledLine(doubled);
        SCOPED_TRACE(ElementSymbol[doubled.element]);
        for (int y = line.top; y <= line.bottom; ++y)
            for (int x = line.left; x <= line.right; ++x) EXPECT_TRUE(Ink(x, y)) << x << ", " << y;
    }
    for (int x = 90; x <= 360; ++x) EXPECT_TRUE(Ink(x, 140) && Ink(x, 141)) << "x " << x;
    for (int x = 361; x < Width; ++x)  // over Dy to Lu the lanthanides' top line stays single
        EXPECT_EQ(Ink(x, 141), x % CellPitchX == 0) << "x " << x;
}

TEST(TablePicture, ConnectorsRunFromBaAndRaToTheSeries) {
    for (const Box &segment : Connectors) {
        for (int y = segment.top; y <= segment.bottom; ++y)
            for (int x = segment.left; x <= segment.right; ++x)
                EXPECT_TRUE(Ink(x, y)) << x << ", " << y;
        if (segment.top != segment.bottom) continue;
        for (int x = segment.left + 1; x < segment.right;
             ++x)  // one pixel wide: paper above and below
            EXPECT_FALSE(Ink(x, segment.top - 1) || Ink(x, segment.top + 1))
                << x << ", " << segment.top;
    }
}

TEST(TablePicture, BannerStandsInRowZeroBetweenHAndHe) {
    int count = 0, top = Height, bottom = -1, left = Width, right = -1;
    for (int y = 1; y < CellPitchY; ++y)
        for (int x = CellPitchX + 1; x < 17 * CellPitchX; ++x) {
            if (!Ink(x, y)) continue;
            ++count, top = std::min(top, y), bottom = std::max(bottom, y);
            left = std::min(left, x), right = std::max(right, x);
        }
    EXPECT_GT(count, 150);
    EXPECT_GE(left, BannerLeft);
    EXPECT_LE(right, BannerRight);
    EXPECT_GE(top, BannerTop);
    EXPECT_LE(bottom, BannerBottom);
    EXPECT_GE(bottom - top + 1, 12);  // capitals about 14 pixels high
}

}  // namespace
