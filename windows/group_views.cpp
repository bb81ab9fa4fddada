// The States and Families views: the user picks one group from a list, its cells are inverted on
// the table picture under a caption, and after any key both are undone, leaving the screen as it
// was. The groups are fixed lists of rectangles over the picture, not the classification.
#include <cstdint>
#include <iterator>
#include <string>

#include "elements/element_tables.h"
#include "platform/pal.h"
#include "screen/cell_table.h"
#include "screen/screen.h"
#include "windows/window_pattern.h"
#include "windows/windows.h"

namespace {
struct Box {
    int16_t x1, y1, x2, y2;  // corners included
};

struct Group {
    const char *caption;  // 27 characters, blank-padded
    const Box *boxes;
    int count;
};

struct View {
    const char *pickList;  // rows separated by '|', '&' before the hot letter
    const Group *groups;
    int count;
};

constexpr int CaptionLength = 27;
constexpr int CaptionX = PanelX, CaptionY = 50;
constexpr char CaptionBlanks[] = "                           ";
constexpr char PanelRowBlanks[] = "                                    ";  // x 120 to 407
static_assert(std::size(CaptionBlanks) == CaptionLength + 1);
static_assert(std::size(PanelRowBlanks) == 36 + 1);

constexpr bool IsCaption(const char *text) {
    return std::char_traits<char>::length(text) == CaptionLength;
}

template <int Count>
constexpr Group GroupOf(const char *caption, const Box (&boxes)[Count]) {
    return {caption, boxes, Count};
}

// Rectangles of the groups over the table picture, in cells (column, row) of the cell table.
// Where one rectangle spans several cells the gutters between them are inverted too, so a group
// shows as one solid block.
constexpr Box Cells(int column1, int row1, int column2, int row2) {
    return {CellLeft(column1), CellTop(row1), int16_t(CellLeft(column2) + CursorWidth - 1),
            int16_t(CellTop(row2) + CursorHeight - 1)};
}
constexpr Box Cell(int column, int row) { return Cells(column, row, column, row); }
// The rectangle from the gutter above its top row, or down to one pixel below its bottom row.
constexpr Box FromGutterAbove(Box box) {
    return {box.x1, int16_t(box.y1 - CellGutterY), box.x2, box.y2};
}
constexpr Box OnePixelLower(Box box) { return {box.x1, box.y1, box.x2, int16_t(box.y2 + 1)}; }

// ---- States, at 30 degrees C ------------------------------------------------------------------
constexpr Box Gases[] = {
    Cell(0, 0),           // H
    Cells(17, 0, 17, 5),  // He Ne Ar Kr Xe Rn
    Cells(14, 1, 16, 1),  // N O F
    Cell(16, 2),          // Cl
};
static_assert(std::size(Gases) == 4);

constexpr Box Liquids[] = {
    Cells(0, 5, 0, 6),  // Cs Fr
    Cell(11, 5),        // Hg
    Cell(12, 3),        // Ga
    Cell(16, 3),        // Br
};
static_assert(std::size(Liquids) == 4);

// Every element that is neither gaseous nor liquid, the synthetic ones included.
constexpr Box Solids[] = {
    Cells(0, 1, 0, 4),    // Li Na K Rb
    Cells(1, 1, 1, 6),    // Be Mg Ca Sr Ba Ra
    Cells(2, 3, 11, 4),   // Sc to Zn, Y to Cd
    Cells(12, 1, 13, 2),  // B C Al Si
    Cells(12, 4, 16, 4),  // In Sn Sb Te I
    Cells(3, 5, 10, 5),   // Hf to Au
    Cells(12, 5, 16, 5),  // Tl Pb Bi Po At
    Cells(14, 2, 15, 2),  // P S
    Cells(3, 6, 11, 8),   // La to Tb, Ac to Bk, Rf to element 112
    Cells(12, 7, 17, 8),  // Dy to Lu, Cf to Lr
    Cells(13, 3, 15, 3),  // Ge As Se
};
static_assert(std::size(Solids) == 11);

constexpr Box Synthetic[] = {
    Cell(6, 4),          // Tc
    Cell(7, 7),          // Pm
    Cells(3, 6, 11, 6),  // Rf to element 112
    Cells(7, 8, 17, 8),  // Np to Lr
};
static_assert(std::size(Synthetic) == 4);

// Rows in pick-list order.
constexpr Group StateGroups[] = {
    GroupOf("Gaseous Elements (at 30 \xF8" "C)", Gases),       // 0 &Gases
    GroupOf("Liquid Elements (at 30 \xF8" "C) ", Liquids),     // 1 &Liquids
    GroupOf("Solid Elements (at 30 \xF8" "C)  ", Solids),      // 2 &Solids
    GroupOf("Manmade Elements           ", Synthetic),        // 3 S&ynthetic
};
static_assert(std::size(StateGroups) == 4);

// ---- Families ---------------------------------------------------------------------------------
constexpr Box AlkaliMetals[] = {
    Cells(0, 0, 0, 6),  // H Li Na K Rb Cs Fr
};
static_assert(std::size(AlkaliMetals) == 1);

constexpr Box AlkaliEarths[] = {
    Cells(1, 1, 1, 6),  // Be Mg Ca Sr Ba Ra
};
static_assert(std::size(AlkaliEarths) == 1);

// From the gutter above each row down, so the block shows unbroken.
constexpr Box TransitionMetals[] = {
    Cells(2, 3, 11, 4),                   // Sc to Zn, Y to Cd
    FromGutterAbove(Cells(3, 5, 11, 5)),  // Hf to Hg
    FromGutterAbove(Cells(3, 6, 11, 6)),  // Rf to element 112
    FromGutterAbove(Cells(3, 7, 3, 8)),   // La, Ac
};
static_assert(std::size(TransitionMetals) == 4);

// Each column down to one pixel below its lowest cell, so the staircase shows unbroken.
constexpr Box OtherMetals[] = {
    OnePixelLower(Cell(15, 5)),          // Po
    OnePixelLower(Cells(14, 4, 14, 5)),  // Sb Bi
    OnePixelLower(Cells(13, 3, 13, 5)),  // Ge Sn Pb
    OnePixelLower(Cells(12, 2, 12, 5)),  // Al Ga In Tl
};
static_assert(std::size(OtherMetals) == 4);

constexpr Box Nonmetals[] = {
    OnePixelLower(Cells(15, 1, 15, 4)),  // O S Se Te
    OnePixelLower(Cells(14, 1, 14, 3)),  // N P As
    OnePixelLower(Cells(13, 1, 13, 2)),  // C Si
    OnePixelLower(Cell(12, 1)),          // B
};
static_assert(std::size(Nonmetals) == 4);

constexpr Box Halogens[] = {
    Cells(16, 1, 16, 5),  // F Cl Br I At
};
static_assert(std::size(Halogens) == 1);

constexpr Box NobleGases[] = {
    Cells(17, 0, 17, 5),  // He Ne Ar Kr Xe Rn
};
static_assert(std::size(NobleGases) == 1);

constexpr Box RareEarths[] = {
    Cells(4, 7, 17, 8),  // Ce to Lu, Th to Lr
};
static_assert(std::size(RareEarths) == 1);

constexpr Group FamilyGroups[] = {
    GroupOf("Alkali Metals              ", AlkaliMetals),      // 0 Alkali &Metals
    GroupOf("Alkali Earths              ", AlkaliEarths),      // 1 Alkali &Earths
    GroupOf("Transition Metals          ", TransitionMetals),  // 2 &Transition Metals
    GroupOf("Other Metals               ", OtherMetals),       // 3 &Other Metals
    GroupOf("Nonmetals                  ", Nonmetals),         // 4 &Nonmetals
    GroupOf("Halogens                   ", Halogens),          // 5 &Halogens
    GroupOf("Noble Gases                ", NobleGases),        // 6 Noble &Gases
    GroupOf("Rare Earths                ", RareEarths),        // 7 &Rare Earths
};
static_assert(std::size(FamilyGroups) == 8);

constexpr bool AllCaptions(const Group *groups, int count) {
    for (int i = 0; i < count; ++i)
        if (!IsCaption(groups[i].caption)) return false;
    return true;
}
static_assert(AllCaptions(StateGroups, int(std::size(StateGroups))));
static_assert(AllCaptions(FamilyGroups, int(std::size(FamilyGroups))));

constexpr View StatesView = {"&Gases|&Liquids|&Solids|S&ynthetic", StateGroups,
                             int(std::size(StateGroups))};
constexpr View FamiliesView = {
    "Alkali &Metals|Alkali &Earths|&Transition Metals|&Other Metals|&Nonmetals|&Halogens|"
    "Noble &Gases|&Rare Earths",
    FamilyGroups, int(std::size(FamilyGroups))};

// Inverting the same rectangles twice, in the same order, puts every pixel back.
void InvertGroup(const Group &group) {
    for (int i = 0; i < group.count; ++i) {
        const Box &box = group.boxes[i];
        InvertBox(box.x1, box.y1, box.x2, box.y2);
    }
}

bool CoversCell(const Group &group, int element) {
    int x = CellX[element], y = CellY[element];
    for (int i = 0; i < group.count; ++i) {
        const Box &box = group.boxes[i];
        if (box.x1 <= x && x + CursorWidth - 1 <= box.x2 && box.y1 <= y &&
            y + CursorHeight - 1 <= box.y2)
            return true;
    }
    return false;
}

// The picture's words while a group is shown: the names of the elements whose cells it covers,
// in atomic-number order. Given twice, they are taken away again, like the inversion.
const char *GroupWords[ElementCount + 1];

void DescribeGroup(const Group &group) {
    int count = 0;
    for (int i = 0; i < ElementCount; ++i)
        if (CoversCell(group, i)) GroupWords[count++] = ElementName[i];
    GroupWords[count] = nullptr;
    DescribeImage(PictureX, PictureY, PictureX + 540, PictureY + 180, GroupWords);  // 541 x 181
}

void RunView(const View &view) {
    ShowKeyLabels(BlankKeyLabels);
    DrawText(PanelX, PanelLine1Y, RuleOpaque, SmallFont, PanelRowBlanks);
    DrawText(PanelX, PanelLine2Y, RuleOpaque, SmallFont, PanelRowBlanks);
    int row = PickList(view.pickList, PanelX, PanelPickY, 0, 0);
    if (row < 0 || row >= view.count) return;  // Escape: nothing shown

    const Group &group = view.groups[row];
    InvertGroup(group);
    DescribeGroup(group);
    DrawText(CaptionX, CaptionY, RuleOpaque, MediumFont, group.caption);
    ShowKeyLabels(PressAnyKeyLabels);
    GetKey();
    InvertGroup(group);
    DescribeGroup(group);
    DrawText(CaptionX, CaptionY, RuleOpaque, MediumFont, CaptionBlanks);
}
}  // namespace

void ShowStatesView() { RunView(StatesView); }
void ShowFamiliesView() { RunView(FamiliesView); }
