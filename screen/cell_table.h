// Where every element's cell stands on the table picture: its column 0..17 and row 0..8 (rows 0
// to 6 are the periods, 7 the lanthanides, 8 the actinides). The picture generator and the cursor
// both read this one table, so the drawn cells and the cursor boxes cannot drift apart.
#pragma once

#include <array>
#include <cstdint>

#include "elements/element_tables.h"

struct CellPlace {
    int8_t column;
    int8_t row;
};

inline constexpr std::array<CellPlace, ElementCount> CellTable = {{
    { 0, 0},  //   0  H
    {17, 0},  //   1  He
    { 0, 1},  //   2  Li
    { 1, 1},  //   3  Be
    {12, 1},  //   4  B
    {13, 1},  //   5  C
    {14, 1},  //   6  N
    {15, 1},  //   7  O
    {16, 1},  //   8  F
    {17, 1},  //   9  Ne
    { 0, 2},  //  10  Na
    { 1, 2},  //  11  Mg
    {12, 2},  //  12  Al
    {13, 2},  //  13  Si
    {14, 2},  //  14  P
    {15, 2},  //  15  S
    {16, 2},  //  16  Cl
    {17, 2},  //  17  Ar
    { 0, 3},  //  18  K
    { 1, 3},  //  19  Ca
    { 2, 3},  //  20  Sc
    { 3, 3},  //  21  Ti
    { 4, 3},  //  22  V
    { 5, 3},  //  23  Cr
    { 6, 3},  //  24  Mn
    { 7, 3},  //  25  Fe
    { 8, 3},  //  26  Co
    { 9, 3},  //  27  Ni
    {10, 3},  //  28  Cu
    {11, 3},  //  29  Zn
    {12, 3},  //  30  Ga
    {13, 3},  //  31  Ge
    {14, 3},  //  32  As
    {15, 3},  //  33  Se
    {16, 3},  //  34  Br
    {17, 3},  //  35  Kr
    { 0, 4},  //  36  Rb
    { 1, 4},  //  37  Sr
    { 2, 4},  //  38  Y
    { 3, 4},  //  39  Zr
    { 4, 4},  //  40  Nb
    { 5, 4},  //  41  Mo
    { 6, 4},  //  42  Tc
    { 7, 4},  //  43  Ru
    { 8, 4},  //  44  Rh
    { 9, 4},  //  45  Pd
    {10, 4},  //  46  Ag
    {11, 4},  //  47  Cd
    {12, 4},  //  48  In
    {13, 4},  //  49  Sn
    {14, 4},  //  50  Sb
    {15, 4},  //  51  Te
    {16, 4},  //  52  I
    {17, 4},  //  53  Xe
    { 0, 5},  //  54  Cs
    { 1, 5},  //  55  Ba
    { 3, 7},  //  56  La
    { 4, 7},  //  57  Ce
    { 5, 7},  //  58  Pr
    { 6, 7},  //  59  Nd
    { 7, 7},  //  60  Pm
    { 8, 7},  //  61  Sm
    { 9, 7},  //  62  Eu
    {10, 7},  //  63  Gd
    {11, 7},  //  64  Tb
    {12, 7},  //  65  Dy
    {13, 7},  //  66  Ho
    {14, 7},  //  67  Er
    {15, 7},  //  68  Tm
    {16, 7},  //  69  Yb
    {17, 7},  //  70  Lu
    { 3, 5},  //  71  Hf
    { 4, 5},  //  72  Ta
    { 5, 5},  //  73  W
    { 6, 5},  //  74  Re
    { 7, 5},  //  75  Os
    { 8, 5},  //  76  Ir
    { 9, 5},  //  77  Pt
    {10, 5},  //  78  Au
    {11, 5},  //  79  Hg
    {12, 5},  //  80  Tl
    {13, 5},  //  81  Pb
    {14, 5},  //  82  Bi
    {15, 5},  //  83  Po
    {16, 5},  //  84  At
    {17, 5},  //  85  Rn
    { 0, 6},  //  86  Fr
    { 1, 6},  //  87  Ra
    { 3, 8},  //  88  Ac
    { 4, 8},  //  89  Th
    { 5, 8},  //  90  Pa
    { 6, 8},  //  91  U
    { 7, 8},  //  92  Np
    { 8, 8},  //  93  Pu
    { 9, 8},  //  94  Am
    {10, 8},  //  95  Cm
    {11, 8},  //  96  Bk
    {12, 8},  //  97  Cf
    {13, 8},  //  98  Es
    {14, 8},  //  99  Fm
    {15, 8},  // 100  Md
    {16, 8},  // 101  No
    {17, 8},  // 102  Lr
    { 3, 6},  // 103  Rf
    { 4, 6},  // 104  Db
    { 5, 6},  // 105  Sg
    { 6, 6},  // 106  Bh
    { 7, 6},  // 107  Hs
    { 8, 6},  // 108  Mt
    { 9, 6},  // 109  Uun
    {10, 6},  // 110  Uuu
    {11, 6},  // 111  Uub
}};

constexpr int CellPitchX = 30;      // picture pixels from one column to the next
constexpr int CellPitchY = 20;      // picture pixels from one row to the next
constexpr int PictureX = 50;        // where the picture stands on the screen
constexpr int PictureY = 5;
constexpr int CursorWidth = 27;     // the cursor box inside a cell's 29 x 19 interior
constexpr int CursorHeight = 17;

constexpr int CellGutterY = CellPitchY - CursorHeight;  // between the cursor boxes of two rows

// Left edge of a column's cursor boxes and top edge of a row's, in screen pixels.
constexpr int16_t CellLeft(int column) { return int16_t(PictureX + 2 + CellPitchX * column); }
constexpr int16_t CellTop(int row) { return int16_t(PictureY + 2 + CellPitchY * row); }

// Top-left corner of the element's cursor box, in screen pixels.
constexpr int16_t CellXOf(int element) { return CellLeft(CellTable[element].column); }
constexpr int16_t CellYOf(int element) { return CellTop(CellTable[element].row); }

static_assert(CellXOf(0) == 52 && CellYOf(0) == 7);
static_assert(CellXOf(111) == 382 && CellYOf(111) == 127);
static_assert(CellXOf(102) == 562 && CellYOf(102) == 167);
