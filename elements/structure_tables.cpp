// Electronic structure of the elements: ground-state configuration, oxidation states and
// electronegativity, as the texts the property lines print.

#include "elements/element_tables.h"

#include <iterator>

// Source: the configuration most of elements.xml (Blue Obelisk), node-periodic-table and npm
// periodic-table share; the first two periods are written out in full, as carbon's is.
// Elements 110 and 111 are the relativistic predictions 6d8 7s2 and 6d9 7s2 that elements.xml
// and node-periodic-table give, not the 6d9 7s1 and 6d10 7s1 of an analogy with platinum and
// gold (npm periodic-table).
const char *const ElectronConfig[] = {
    "1s1",                     //   0  H
    "1s2",                     //   1  He
    "1s2 2s1",                 //   2  Li
    "1s2 2s2",                 //   3  Be
    "1s2 2s2 2p1",             //   4  B
    "1s2 2s2 2p2",             //   5  C
    "1s2 2s2 2p3",             //   6  N
    "1s2 2s2 2p4",             //   7  O
    "1s2 2s2 2p5",             //   8  F
    "1s2 2s2 2p6",             //   9  Ne
    "[Ne] 3s1",                //  10  Na
    "[Ne] 3s2",                //  11  Mg
    "[Ne] 3s2 3p1",            //  12  Al
    "[Ne] 3s2 3p2",            //  13  Si
    "[Ne] 3s2 3p3",            //  14  P
    "[Ne] 3s2 3p4",            //  15  S
    "[Ne] 3s2 3p5",            //  16  Cl
    "[Ne] 3s2 3p6",            //  17  Ar
    "[Ar] 4s1",                //  18  K
    "[Ar] 4s2",                //  19  Ca
    "[Ar] 3d1 4s2",            //  20  Sc
    "[Ar] 3d2 4s2",            //  21  Ti
    "[Ar] 3d3 4s2",            //  22  V
    "[Ar] 3d5 4s1",            //  23  Cr
    "[Ar] 3d5 4s2",            //  24  Mn
    "[Ar] 3d6 4s2",            //  25  Fe
    "[Ar] 3d7 4s2",            //  26  Co
    "[Ar] 3d8 4s2",            //  27  Ni
    "[Ar] 3d10 4s1",           //  28  Cu
    "[Ar] 3d10 4s2",           //  29  Zn
    "[Ar] 3d10 4s2 4p1",       //  30  Ga
    "[Ar] 3d10 4s2 4p2",       //  31  Ge
    "[Ar] 3d10 4s2 4p3",       //  32  As
    "[Ar] 3d10 4s2 4p4",       //  33  Se
    "[Ar] 3d10 4s2 4p5",       //  34  Br
    "[Ar] 3d10 4s2 4p6",       //  35  Kr
    "[Kr] 5s1",                //  36  Rb
    "[Kr] 5s2",                //  37  Sr
    "[Kr] 4d1 5s2",            //  38  Y
    "[Kr] 4d2 5s2",            //  39  Zr
    "[Kr] 4d4 5s1",            //  40  Nb
    "[Kr] 4d5 5s1",            //  41  Mo
    "[Kr] 4d5 5s2",            //  42  Tc
    "[Kr] 4d7 5s1",            //  43  Ru
    "[Kr] 4d8 5s1",            //  44  Rh
    "[Kr] 4d10",               //  45  Pd
    "[Kr] 4d10 5s1",           //  46  Ag
    "[Kr] 4d10 5s2",           //  47  Cd
    "[Kr] 4d10 5s2 5p1",       //  48  In
    "[Kr] 4d10 5s2 5p2",       //  49  Sn
    "[Kr] 4d10 5s2 5p3",       //  50  Sb
    "[Kr] 4d10 5s2 5p4",       //  51  Te
    "[Kr] 4d10 5s2 5p5",       //  52  I
    "[Kr] 4d10 5s2 5p6",       //  53  Xe
    "[Xe] 6s1",                //  54  Cs
    "[Xe] 6s2",                //  55  Ba
    "[Xe] 5d1 6s2",            //  56  La
    "[Xe] 4f1 5d1 6s2",        //  57  Ce
    "[Xe] 4f3 6s2",            //  58  Pr
    "[Xe] 4f4 6s2",            //  59  Nd
    "[Xe] 4f5 6s2",            //  60  Pm
    "[Xe] 4f6 6s2",            //  61  Sm
    "[Xe] 4f7 6s2",            //  62  Eu
    "[Xe] 4f7 5d1 6s2",        //  63  Gd
    "[Xe] 4f9 6s2",            //  64  Tb
    "[Xe] 4f10 6s2",           //  65  Dy
    "[Xe] 4f11 6s2",           //  66  Ho
    "[Xe] 4f12 6s2",           //  67  Er
    "[Xe] 4f13 6s2",           //  68  Tm
    "[Xe] 4f14 6s2",           //  69  Yb
    "[Xe] 4f14 5d1 6s2",       //  70  Lu
    "[Xe] 4f14 5d2 6s2",       //  71  Hf
    "[Xe] 4f14 5d3 6s2",       //  72  Ta
    "[Xe] 4f14 5d4 6s2",       //  73  W
    "[Xe] 4f14 5d5 6s2",       //  74  Re
    "[Xe] 4f14 5d6 6s2",       //  75  Os
    "[Xe] 4f14 5d7 6s2",       //  76  Ir
    "[Xe] 4f14 5d9 6s1",       //  77  Pt
    "[Xe] 4f14 5d10 6s1",      //  78  Au
    "[Xe] 4f14 5d10 6s2",      //  79  Hg
    "[Xe] 4f14 5d10 6s2 6p1",  //  80  Tl
    "[Xe] 4f14 5d10 6s2 6p2",  //  81  Pb
    "[Xe] 4f14 5d10 6s2 6p3",  //  82  Bi
    "[Xe] 4f14 5d10 6s2 6p4",  //  83  Po
    "[Xe] 4f14 5d10 6s2 6p5",  //  84  At
    "[Xe] 4f14 5d10 6s2 6p6",  //  85  Rn
    "[Rn] 7s1",                //  86  Fr
    "[Rn] 7s2",                //  87  Ra
    "[Rn] 6d1 7s2",            //  88  Ac
    "[Rn] 6d2 7s2",            //  89  Th
    "[Rn] 5f2 6d1 7s2",        //  90  Pa
    "[Rn] 5f3 6d1 7s2",        //  91  U
    "[Rn] 5f4 6d1 7s2",        //  92  Np
    "[Rn] 5f6 7s2",            //  93  Pu
    "[Rn] 5f7 7s2",            //  94  Am
    "[Rn] 5f7 6d1 7s2",        //  95  Cm
    "[Rn] 5f9 7s2",            //  96  Bk
    "[Rn] 5f10 7s2",           //  97  Cf
    "[Rn] 5f11 7s2",           //  98  Es
    "[Rn] 5f12 7s2",           //  99  Fm
    "[Rn] 5f13 7s2",           // 100  Md
    "[Rn] 5f14 7s2",           // 101  No
    "[Rn] 5f14 7s2 7p1",       // 102  Lr
    "[Rn] 5f14 6d2 7s2",       // 103  Rf
    "[Rn] 5f14 6d3 7s2",       // 104  Db
    "[Rn] 5f14 6d4 7s2",       // 105  Sg
    "[Rn] 5f14 6d5 7s2",       // 106  Bh
    "[Rn] 5f14 6d6 7s2",       // 107  Hs
    "[Rn] 5f14 6d7 7s2",       // 108  Mt
    "[Rn] 5f14 6d8 7s2",       // 109  Uun
    "[Rn] 5f14 6d9 7s2",       // 110  Uuu
    "[Rn] 5f14 6d10 7s2",      // 111  Uub
};
static_assert(std::size(ElectronConfig) == ElementCount);

// Source: the oxidation states of @exabyte-io/periodic-table.js (without 0), checked against
// elements.xml and npm periodic-table where they disagree (arsenic, antimony, tellurium,
// xenon, francium, rhenium); the most common state first in brackets, the rest in falling
// order, a +n and -n pair as one plus-minus entry (byte 0xF1); rare states dropped where
// the list would pass 12 characters. Technetium's 4, germanium's 2 and indium's 1 are common
// states that exabyte and elements.xml leave out (npm periodic-table lists them).
const char *const OxidationStates[] = {
    "1",                 //   0  H
    "---",               //   1  He
    "1",                 //   2  Li
    "2",                 //   3  Be
    "3",                 //   4  B
    "[\xF1" "4] 2",      //   5  C
    "[\xF1" "3] 5 4 2",  //   6  N
    "[-2] -1",           //   7  O
    "-1",                //   8  F
    "---",               //   9  Ne
    "1",                 //  10  Na
    "2",                 //  11  Mg
    "3",                 //  12  Al
    "\xF1" "4",          //  13  Si
    "[5] \xF1" "3",      //  14  P
    "[6] 4 \xF1" "2",    //  15  S
    "[\xF1" "1] 7 5 3",  //  16  Cl
    "---",               //  17  Ar
    "1",                 //  18  K
    "2",                 //  19  Ca
    "3",                 //  20  Sc
    "[4] 3",             //  21  Ti
    "[5] 4 3 2",         //  22  V
    "[3] 6 2",           //  23  Cr
    "[2] 7 6 4 3",       //  24  Mn
    "[3] 6 2 -2",        //  25  Fe
    "[2] 3 -1",          //  26  Co
    "[2] 3",             //  27  Ni
    "[2] 1",             //  28  Cu
    "2",                 //  29  Zn
    "3",                 //  30  Ga
    "[4] 2",             //  31  Ge
    "[\xF1" "3] 5",      //  32  As
    "[4] 6 -2",          //  33  Se
    "[\xF1" "1] 7 5 3",  //  34  Br
    "2",                 //  35  Kr
    "1",                 //  36  Rb
    "2",                 //  37  Sr
    "3",                 //  38  Y
    "4",                 //  39  Zr
    "[5] 3",             //  40  Nb
    "[6] 5 4 3 2",       //  41  Mo
    "[7] 4",             //  42  Tc
    "[4] 8 6 3 2",       //  43  Ru
    "[3] 5 4 2 1",       //  44  Rh
    "[2] 4",             //  45  Pd
    "[1] 2",             //  46  Ag
    "2",                 //  47  Cd
    "[3] 1",             //  48  In
    "[4] 2",             //  49  Sn
    "[\xF1" "3] 5",      //  50  Sb
    "[4] 6 -2",          //  51  Te
    "[\xF1" "1] 7 5",    //  52  I
    "[2] 6 4",           //  53  Xe
    "1",                 //  54  Cs
    "2",                 //  55  Ba
    "3",                 //  56  La
    "[3] 4",             //  57  Ce
    "[3] 4",             //  58  Pr
    "3",                 //  59  Nd
    "3",                 //  60  Pm
    "[3] 2",             //  61  Sm
    "[3] 2",             //  62  Eu
    "3",                 //  63  Gd
    "[3] 4",             //  64  Tb
    "3",                 //  65  Dy
    "3",                 //  66  Ho
    "3",                 //  67  Er
    "[3] 2",             //  68  Tm
    "[3] 2",             //  69  Yb
    "3",                 //  70  Lu
    "4",                 //  71  Hf
    "5",                 //  72  Ta
    "[6] 5 4 3 2",       //  73  W
    "[7] 6 4 2 -1",      //  74  Re
    "[4] 8 6 3 2",       //  75  Os
    "[4] 6 3 2 1",       //  76  Ir
    "[2] 4",             //  77  Pt
    "[3] 1",             //  78  Au
    "[2] 1",             //  79  Hg
    "[1] 3",             //  80  Tl
    "[2] 4",             //  81  Pb
    "[3] 5",             //  82  Bi
    "[4] 6 2",           //  83  Po
    "[\xF1" "1] 7 5 3",  //  84  At
    "2",                 //  85  Rn
    "1",                 //  86  Fr
    "2",                 //  87  Ra
    "3",                 //  88  Ac
    "4",                 //  89  Th
    "[5] 4",             //  90  Pa
    "[6] 5 4 3",         //  91  U
    "[5] 6 4 3",         //  92  Np
    "[4] 6 5 3",         //  93  Pu
    "[3] 6 5 4",         //  94  Am
    "[3] 4",             //  95  Cm
    "[3] 4",             //  96  Bk
    "[3] 4",             //  97  Cf
    "3",                 //  98  Es
    "3",                 //  99  Fm
    "3",                 // 100  Md
    "[2] 3",             // 101  No
    "3",                 // 102  Lr
    "4",                 // 103  Rf
    "---",               // 104  Db
    "---",               // 105  Sg
    "---",               // 106  Bh
    "---",               // 107  Hs
    "---",               // 108  Mt
    "---",               // 109  Uun
    "---",               // 110  Uuu
    "---",               // 111  Uub
};
static_assert(std::size(OxidationStates) == ElementCount);

// Source: Pauling electronegativities, the value most of elements.xml, npm periodic-table,
// node-periodic-table and @exabyte-io/periodic-table.js share, rounded half up to one
// decimal; hydrogen, carbon and mercury keep their classic table values.
const char *const Electronegativity[] = {
    "2.1",  //   0  H
    "---",  //   1  He
    "1.0",  //   2  Li
    "1.6",  //   3  Be
    "2.0",  //   4  B
    "2.5",  //   5  C
    "3.0",  //   6  N
    "3.4",  //   7  O
    "4.0",  //   8  F
    "---",  //   9  Ne
    "0.9",  //  10  Na
    "1.3",  //  11  Mg
    "1.6",  //  12  Al
    "1.9",  //  13  Si
    "2.2",  //  14  P
    "2.6",  //  15  S
    "3.2",  //  16  Cl
    "---",  //  17  Ar
    "0.8",  //  18  K
    "1.0",  //  19  Ca
    "1.4",  //  20  Sc
    "1.5",  //  21  Ti
    "1.6",  //  22  V
    "1.7",  //  23  Cr
    "1.6",  //  24  Mn
    "1.8",  //  25  Fe
    "1.9",  //  26  Co
    "1.9",  //  27  Ni
    "1.9",  //  28  Cu
    "1.7",  //  29  Zn
    "1.8",  //  30  Ga
    "2.0",  //  31  Ge
    "2.2",  //  32  As
    "2.6",  //  33  Se
    "3.0",  //  34  Br
    "3.0",  //  35  Kr
    "0.8",  //  36  Rb
    "1.0",  //  37  Sr
    "1.2",  //  38  Y
    "1.3",  //  39  Zr
    "1.6",  //  40  Nb
    "2.2",  //  41  Mo
    "1.9",  //  42  Tc
    "2.2",  //  43  Ru
    "2.3",  //  44  Rh
    "2.2",  //  45  Pd
    "1.9",  //  46  Ag
    "1.7",  //  47  Cd
    "1.8",  //  48  In
    "2.0",  //  49  Sn
    "2.1",  //  50  Sb
    "2.1",  //  51  Te
    "2.7",  //  52  I
    "2.6",  //  53  Xe
    "0.8",  //  54  Cs
    "0.9",  //  55  Ba
    "1.1",  //  56  La
    "1.1",  //  57  Ce
    "1.1",  //  58  Pr
    "1.1",  //  59  Nd
    "1.1",  //  60  Pm
    "1.2",  //  61  Sm
    "1.2",  //  62  Eu
    "1.2",  //  63  Gd
    "1.2",  //  64  Tb
    "1.2",  //  65  Dy
    "1.2",  //  66  Ho
    "1.2",  //  67  Er
    "1.3",  //  68  Tm
    "1.1",  //  69  Yb
    "1.3",  //  70  Lu
    "1.3",  //  71  Hf
    "1.5",  //  72  Ta
    "2.4",  //  73  W
    "1.9",  //  74  Re
    "2.2",  //  75  Os
    "2.2",  //  76  Ir
    "2.3",  //  77  Pt
    "2.5",  //  78  Au
    "1.9",  //  79  Hg
    "1.6",  //  80  Tl
    "2.3",  //  81  Pb
    "2.0",  //  82  Bi
    "2.0",  //  83  Po
    "2.2",  //  84  At
    "2.2",  //  85  Rn
    "0.7",  //  86  Fr
    "0.9",  //  87  Ra
    "1.1",  //  88  Ac
    "1.3",  //  89  Th
    "1.5",  //  90  Pa
    "1.4",  //  91  U
    "1.4",  //  92  Np
    "1.3",  //  93  Pu
    "1.3",  //  94  Am
    "1.3",  //  95  Cm
    "1.3",  //  96  Bk
    "1.3",  //  97  Cf
    "1.3",  //  98  Es
    "1.3",  //  99  Fm
    "1.3",  // 100  Md
    "1.3",  // 101  No
    "1.3",  // 102  Lr
    "---",  // 103  Rf
    "---",  // 104  Db
    "---",  // 105  Sg
    "---",  // 106  Bh
    "---",  // 107  Hs
    "---",  // 108  Mt
    "---",  // 109  Uun
    "---",  // 110  Uuu
    "---",  // 111  Uub
};
static_assert(std::size(Electronegativity) == ElementCount);
