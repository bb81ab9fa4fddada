// The States and Families views: the user picks one group from a list, its cells are inverted on
// the table picture under a caption, and after any key both are undone, leaving the screen as it
// was. The groups are fixed lists of rectangles over the picture, not the classification.
#include <cstdint>
#include <iterator>
#include <string>

#include "platform/pal.h"
#include "screen/screen.h"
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
constexpr int CaptionX = 120, CaptionY = 50;
constexpr int PanelX = 120, PanelRow1Y = 43, PanelRow2Y = 53;  // the display lines' rows
constexpr int PickX = 120, PickY = 45;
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

// Rectangles of the groups over the table picture: cell (column, row) spans x 52 + 30 column to
// 78 + 30 column and y 7 + 20 row to 23 + 20 row. Where one rectangle spans several cells the
// gutters between them are inverted too, so a group shows as one solid block.

// ---- States, at 30 degrees C ------------------------------------------------------------------
constexpr Box Gases[] = {
    {52, 7, 78, 23},     // H
    {562, 7, 588, 123},  // He Ne Ar Kr Xe Rn
    {472, 27, 558, 43},  // N O F
    {532, 47, 558, 63},  // Cl
};
static_assert(std::size(Gases) == 4);

constexpr Box Liquids[] = {
    {52, 107, 78, 143},    // Cs Fr
    {382, 107, 408, 123},  // Hg
    {412, 67, 438, 83},    // Ga
    {532, 67, 558, 83},    // Br
};
static_assert(std::size(Liquids) == 4);

// Every element that is neither gaseous nor liquid, the synthetic ones included.
constexpr Box Solids[] = {
    {52, 27, 78, 103},     // Li Na K Rb
    {82, 27, 108, 143},    // Be Mg Ca Sr Ba Ra
    {112, 67, 408, 103},   // Sc to Zn, Y to Cd
    {412, 27, 468, 63},    // B C Al Si
    {412, 87, 558, 103},   // In Sn Sb Te I
    {142, 107, 378, 123},  // Hf to Au
    {412, 107, 558, 123},  // Tl Pb Bi Po At
    {472, 47, 528, 63},    // P S
    {142, 127, 408, 183},  // La to Tb, Ac to Bk, Rf to element 112
    {412, 147, 588, 183},  // Dy to Lu, Cf to Lr
    {442, 67, 528, 83},    // Ge As Se
};
static_assert(std::size(Solids) == 11);

constexpr Box Synthetic[] = {
    {232, 87, 258, 103},   // Tc
    {262, 147, 288, 163},  // Pm
    {142, 127, 408, 143},  // Rf to element 112
    {262, 167, 588, 183},  // Np to Lr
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
    {52, 7, 78, 143},  // H Li Na K Rb Cs Fr
};
static_assert(std::size(AlkaliMetals) == 1);

constexpr Box AlkaliEarths[] = {
    {82, 27, 108, 143},  // Be Mg Ca Sr Ba Ra
};
static_assert(std::size(AlkaliEarths) == 1);

// From the gutter above each row down, so the block shows unbroken.
constexpr Box TransitionMetals[] = {
    {112, 67, 408, 103},   // Sc to Zn, Y to Cd
    {142, 104, 408, 123},  // Hf to Hg
    {142, 124, 408, 143},  // Rf to element 112
    {142, 144, 168, 183},  // La, Ac
};
static_assert(std::size(TransitionMetals) == 4);

// Each column down to one pixel below its lowest cell, so the staircase shows unbroken.
constexpr Box OtherMetals[] = {
    {502, 107, 528, 124},  // Po
    {472, 87, 498, 124},   // Sb Bi
    {442, 67, 468, 124},   // Ge Sn Pb
    {412, 47, 438, 124},   // Al Ga In Tl
};
static_assert(std::size(OtherMetals) == 4);

constexpr Box Nonmetals[] = {
    {502, 27, 528, 104},  // O S Se Te
    {472, 27, 498, 84},   // N P As
    {442, 27, 468, 64},   // C Si
    {412, 27, 438, 44},   // B
};
static_assert(std::size(Nonmetals) == 4);

constexpr Box Halogens[] = {
    {532, 27, 558, 123},  // F Cl Br I At
};
static_assert(std::size(Halogens) == 1);

constexpr Box NobleGases[] = {
    {562, 7, 588, 123},  // He Ne Ar Kr Xe Rn
};
static_assert(std::size(NobleGases) == 1);

constexpr Box RareEarths[] = {
    {172, 147, 588, 183},  // Ce to Lu, Th to Lr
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

void RunView(const View &view) {
    ShowKeyLabels(BlankKeyLabels);
    DrawText(PanelX, PanelRow1Y, RuleOpaque, SmallFont, PanelRowBlanks);
    DrawText(PanelX, PanelRow2Y, RuleOpaque, SmallFont, PanelRowBlanks);
    int row = PickList(view.pickList, PickX, PickY, 0, 0);
    if (row < 0 || row >= view.count) return;  // Escape: nothing shown

    const Group &group = view.groups[row];
    InvertGroup(group);
    DrawText(CaptionX, CaptionY, RuleOpaque, MediumFont, group.caption);
    ShowKeyLabels(PressAnyKeyLabels);
    GetKey();
    InvertGroup(group);
    DrawText(CaptionX, CaptionY, RuleOpaque, MediumFont, CaptionBlanks);
}
}  // namespace

void ShowStatesView() { RunView(StatesView); }
void ShowFamiliesView() { RunView(FamiliesView); }
