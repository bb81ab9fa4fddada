// Cursor navigation: the four cursor moves over CurrentElement, the targets of the digit keys, and
// the dispatch every key loop runs its table through. Up and Down follow the columns of the table
// picture; Left and Right follow the atomic numbers.
#include "state/state.h"

#include "elements/element_tables.h"

#include <cstdint>
#include <iterator>

namespace {

// The element below each element in its column of the picture, wrapping from the bottom of the
// column to its top. The lanthanide and actinide rows stand under columns 3 to 17, so period 7
// of columns 3 to 11 and period 6 of columns 12 to 17 lead into them.
constexpr int16_t DownMap[] = {
    2,    //   0  H   -> Li
    9,    //   1  He  -> Ne
    10,   //   2  Li  -> Na
    11,   //   3  Be  -> Mg
    12,   //   4  B   -> Al
    13,   //   5  C   -> Si
    14,   //   6  N   -> P
    15,   //   7  O   -> S
    16,   //   8  F   -> Cl
    17,   //   9  Ne  -> Ar
    18,   //  10  Na  -> K
    19,   //  11  Mg  -> Ca
    30,   //  12  Al  -> Ga
    31,   //  13  Si  -> Ge
    32,   //  14  P   -> As
    33,   //  15  S   -> Se
    34,   //  16  Cl  -> Br
    35,   //  17  Ar  -> Kr
    36,   //  18  K   -> Rb
    37,   //  19  Ca  -> Sr
    38,   //  20  Sc  -> Y
    39,   //  21  Ti  -> Zr
    40,   //  22  V   -> Nb
    41,   //  23  Cr  -> Mo
    42,   //  24  Mn  -> Tc
    43,   //  25  Fe  -> Ru
    44,   //  26  Co  -> Rh
    45,   //  27  Ni  -> Pd
    46,   //  28  Cu  -> Ag
    47,   //  29  Zn  -> Cd
    48,   //  30  Ga  -> In
    49,   //  31  Ge  -> Sn
    50,   //  32  As  -> Sb
    51,   //  33  Se  -> Te
    52,   //  34  Br  -> I
    53,   //  35  Kr  -> Xe
    54,   //  36  Rb  -> Cs
    55,   //  37  Sr  -> Ba
    20,   //  38  Y   -> Sc
    71,   //  39  Zr  -> Hf
    72,   //  40  Nb  -> Ta
    73,   //  41  Mo  -> W
    74,   //  42  Tc  -> Re
    75,   //  43  Ru  -> Os
    76,   //  44  Rh  -> Ir
    77,   //  45  Pd  -> Pt
    78,   //  46  Ag  -> Au
    79,   //  47  Cd  -> Hg
    80,   //  48  In  -> Tl
    81,   //  49  Sn  -> Pb
    82,   //  50  Sb  -> Bi
    83,   //  51  Te  -> Po
    84,   //  52  I   -> At
    85,   //  53  Xe  -> Rn
    86,   //  54  Cs  -> Fr
    87,   //  55  Ba  -> Ra
    88,   //  56  La  -> Ac
    89,   //  57  Ce  -> Th
    90,   //  58  Pr  -> Pa
    91,   //  59  Nd  -> U
    92,   //  60  Pm  -> Np
    93,   //  61  Sm  -> Pu
    94,   //  62  Eu  -> Am
    95,   //  63  Gd  -> Cm
    96,   //  64  Tb  -> Bk
    97,   //  65  Dy  -> Cf
    98,   //  66  Ho  -> Es
    99,   //  67  Er  -> Fm
    100,  //  68  Tm  -> Md
    101,  //  69  Yb  -> No
    102,  //  70  Lu  -> Lr
    103,  //  71  Hf  -> Rf
    104,  //  72  Ta  -> Db
    105,  //  73  W   -> Sg
    106,  //  74  Re  -> Bh
    107,  //  75  Os  -> Hs
    108,  //  76  Ir  -> Mt
    109,  //  77  Pt  -> Uun
    110,  //  78  Au  -> Uuu
    111,  //  79  Hg  -> Uub
    65,   //  80  Tl  -> Dy
    66,   //  81  Pb  -> Ho
    67,   //  82  Bi  -> Er
    68,   //  83  Po  -> Tm
    69,   //  84  At  -> Yb
    70,   //  85  Rn  -> Lu
    0,    //  86  Fr  -> H
    3,    //  87  Ra  -> Be
    21,   //  88  Ac  -> Ti
    22,   //  89  Th  -> V
    23,   //  90  Pa  -> Cr
    24,   //  91  U   -> Mn
    25,   //  92  Np  -> Fe
    26,   //  93  Pu  -> Co
    27,   //  94  Am  -> Ni
    28,   //  95  Cm  -> Cu
    29,   //  96  Bk  -> Zn
    4,    //  97  Cf  -> B
    5,    //  98  Es  -> C
    6,    //  99  Fm  -> N
    7,    // 100  Md  -> O
    8,    // 101  No  -> F
    1,    // 102  Lr  -> He
    56,   // 103  Rf  -> La
    57,   // 104  Db  -> Ce
    58,   // 105  Sg  -> Pr
    59,   // 106  Bh  -> Nd
    60,   // 107  Hs  -> Pm
    61,   // 108  Mt  -> Sm
    62,   // 109  Uun -> Eu
    63,   // 110  Uuu -> Gd
    64,   // 111  Uub -> Tb
};
static_assert(std::size(DownMap) == ElementCount);

// The element above each element in its column, wrapping from the top to the bottom: the
// inverse of DownMap.
constexpr int16_t UpMap[] = {
    86,   //   0  H   -> Fr
    102,  //   1  He  -> Lr
    0,    //   2  Li  -> H
    87,   //   3  Be  -> Ra
    97,   //   4  B   -> Cf
    98,   //   5  C   -> Es
    99,   //   6  N   -> Fm
    100,  //   7  O   -> Md
    101,  //   8  F   -> No
    1,    //   9  Ne  -> He
    2,    //  10  Na  -> Li
    3,    //  11  Mg  -> Be
    4,    //  12  Al  -> B
    5,    //  13  Si  -> C
    6,    //  14  P   -> N
    7,    //  15  S   -> O
    8,    //  16  Cl  -> F
    9,    //  17  Ar  -> Ne
    10,   //  18  K   -> Na
    11,   //  19  Ca  -> Mg
    38,   //  20  Sc  -> Y
    88,   //  21  Ti  -> Ac
    89,   //  22  V   -> Th
    90,   //  23  Cr  -> Pa
    91,   //  24  Mn  -> U
    92,   //  25  Fe  -> Np
    93,   //  26  Co  -> Pu
    94,   //  27  Ni  -> Am
    95,   //  28  Cu  -> Cm
    96,   //  29  Zn  -> Bk
    12,   //  30  Ga  -> Al
    13,   //  31  Ge  -> Si
    14,   //  32  As  -> P
    15,   //  33  Se  -> S
    16,   //  34  Br  -> Cl
    17,   //  35  Kr  -> Ar
    18,   //  36  Rb  -> K
    19,   //  37  Sr  -> Ca
    20,   //  38  Y   -> Sc
    21,   //  39  Zr  -> Ti
    22,   //  40  Nb  -> V
    23,   //  41  Mo  -> Cr
    24,   //  42  Tc  -> Mn
    25,   //  43  Ru  -> Fe
    26,   //  44  Rh  -> Co
    27,   //  45  Pd  -> Ni
    28,   //  46  Ag  -> Cu
    29,   //  47  Cd  -> Zn
    30,   //  48  In  -> Ga
    31,   //  49  Sn  -> Ge
    32,   //  50  Sb  -> As
    33,   //  51  Te  -> Se
    34,   //  52  I   -> Br
    35,   //  53  Xe  -> Kr
    36,   //  54  Cs  -> Rb
    37,   //  55  Ba  -> Sr
    103,  //  56  La  -> Rf
    104,  //  57  Ce  -> Db
    105,  //  58  Pr  -> Sg
    106,  //  59  Nd  -> Bh
    107,  //  60  Pm  -> Hs
    108,  //  61  Sm  -> Mt
    109,  //  62  Eu  -> Uun
    110,  //  63  Gd  -> Uuu
    111,  //  64  Tb  -> Uub
    80,   //  65  Dy  -> Tl
    81,   //  66  Ho  -> Pb
    82,   //  67  Er  -> Bi
    83,   //  68  Tm  -> Po
    84,   //  69  Yb  -> At
    85,   //  70  Lu  -> Rn
    39,   //  71  Hf  -> Zr
    40,   //  72  Ta  -> Nb
    41,   //  73  W   -> Mo
    42,   //  74  Re  -> Tc
    43,   //  75  Os  -> Ru
    44,   //  76  Ir  -> Rh
    45,   //  77  Pt  -> Pd
    46,   //  78  Au  -> Ag
    47,   //  79  Hg  -> Cd
    48,   //  80  Tl  -> In
    49,   //  81  Pb  -> Sn
    50,   //  82  Bi  -> Sb
    51,   //  83  Po  -> Te
    52,   //  84  At  -> I
    53,   //  85  Rn  -> Xe
    54,   //  86  Fr  -> Cs
    55,   //  87  Ra  -> Ba
    56,   //  88  Ac  -> La
    57,   //  89  Th  -> Ce
    58,   //  90  Pa  -> Pr
    59,   //  91  U   -> Nd
    60,   //  92  Np  -> Pm
    61,   //  93  Pu  -> Sm
    62,   //  94  Am  -> Eu
    63,   //  95  Cm  -> Gd
    64,   //  96  Bk  -> Tb
    65,   //  97  Cf  -> Dy
    66,   //  98  Es  -> Ho
    67,   //  99  Fm  -> Er
    68,   // 100  Md  -> Tm
    69,   // 101  No  -> Yb
    70,   // 102  Lr  -> Lu
    71,   // 103  Rf  -> Hf
    72,   // 104  Db  -> Ta
    73,   // 105  Sg  -> W
    74,   // 106  Bh  -> Re
    75,   // 107  Hs  -> Os
    76,   // 108  Mt  -> Ir
    77,   // 109  Uun -> Pt
    78,   // 110  Uuu -> Au
    79,   // 111  Uub -> Hg
};
static_assert(std::size(UpMap) == ElementCount);

// A slip in either map would break the round trip Up(Down(i)) == i somewhere.
constexpr bool MapsAreInverse() {
    for (int i = 0; i < ElementCount; ++i) {
        if (UpMap[DownMap[i]] != i) return false;
    }
    return true;
}
static_assert(MapsAreInverse());

}  // namespace

// Keypad layout: '7' '8' '9' jump to the top of columns 0, 9 and 17, '1' '2' '3' to their bottom.
const int16_t DigitJumpTable[9] = {
    86,   // '1'  Fr
    94,   // '2'  Am
    102,  // '3'  Lr
    18,   // '4'  K
    77,   // '5'  Pt
    53,   // '6'  Xe
    0,    // '7'  H
    27,   // '8'  Ni
    1,    // '9'  He
};

void DispatchKey(const KeyCommand *commands, int count, uint16_t code) {
    if (code >= '1' && code <= '9') {
        CurrentElement = DigitJumpTable[code - '1'];
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (commands[i].code == code) {
            commands[i].action();
            return;
        }
    }
}

void CursorUp() {
    CurrentElement = UpMap[CurrentElement];
}

void CursorDown() {
    CurrentElement = DownMap[CurrentElement];
}

void CursorLeft() {
    CurrentElement = CurrentElement == 0 ? ElementCount - 1 : CurrentElement - 1;
}

void CursorRight() {
    CurrentElement = CurrentElement == ElementCount - 1 ? 0 : CurrentElement + 1;
}
