// Thermal properties of the elements: melting point, boiling point and specific heat, as the
// texts the property lines print.

#include "elements/element_tables.h"

#include <iterator>

// Source: the kelvin values of the Blue Obelisk elements.xml (Debian package), npm periodic-table,
// node-periodic-table and @exabyte-io/periodic-table.js; where they disagree, the middle one of
// the values most of them share. Converted to deg C (K - 273.15). Hydrogen, carbon and mercury
// keep their classic table values; bad values left out: lithium and neon (exabyte), fermium
// (elements.xml).
// Chromium's 2130 K and vanadium's 2163 K are the figures of the older editions of the CRC
// Handbook, which elements.xml and exabyte share (newer editions: 2180 K and 2183 K); kept as
// a recognised edition's values.
// Helium solidifies only under pressure (0.95 K at 2.5 MPa). Rutherfordium's values are the
// predictions of node-periodic-table; its 126 K for hassium is left out; element 105 on: not known.
const char *const MeltingPoint[] = {
    "-259.20",  //   0  H
    "-272.20",  //   1  He
    "180.55",   //   2  Li
    "1286.85",  //   3  Be
    "2075.85",  //   4  B
    "3727.00",  //   5  C
    "-210.00",  //   6  N
    "-218.35",  //   7  O
    "-219.60",  //   8  F
    "-248.60",  //   9  Ne
    "97.85",    //  10  Na
    "648.85",   //  11  Mg
    "660.35",   //  12  Al
    "1409.85",  //  13  Si
    "44.15",    //  14  P
    "115.21",   //  15  S
    "-100.98",  //  16  Cl
    "-189.34",  //  17  Ar
    "63.65",    //  18  K
    "838.85",   //  19  Ca
    "1540.85",  //  20  Sc
    "1661.85",  //  21  Ti
    "1889.85",  //  22  V
    "1856.85",  //  23  Cr
    "1244.85",  //  24  Mn
    "1534.85",  //  25  Fe
    "1494.85",  //  26  Co
    "1452.85",  //  27  Ni
    "1083.45",  //  28  Cu
    "419.58",   //  29  Zn
    "29.77",    //  30  Ga
    "938.25",   //  31  Ge
    "816.85",   //  32  As
    "220.85",   //  33  Se
    "-7.25",    //  34  Br
    "-157.15",  //  35  Kr
    "39.30",    //  36  Rb
    "768.85",   //  37  Sr
    "1521.85",  //  38  Y
    "1854.85",  //  39  Zr
    "2468.85",  //  40  Nb
    "2622.85",  //  41  Mo
    "2156.85",  //  42  Tc
    "2333.85",  //  43  Ru
    "1963.85",  //  44  Rh
    "1551.85",  //  45  Pd
    "961.95",   //  46  Ag
    "321.07",   //  47  Cd
    "156.60",   //  48  In
    "231.95",   //  49  Sn
    "630.76",   //  50  Sb
    "449.57",   //  51  Te
    "113.55",   //  52  I
    "-111.76",  //  53  Xe
    "28.45",    //  54  Cs
    "728.85",   //  55  Ba
    "919.85",   //  56  La
    "797.85",   //  57  Ce
    "930.85",   //  58  Pr
    "1020.85",  //  59  Nd
    "1041.85",  //  60  Pm
    "1073.85",  //  61  Sm
    "821.85",   //  62  Eu
    "1311.85",  //  63  Gd
    "1355.85",  //  64  Tb
    "1411.85",  //  65  Dy
    "1473.85",  //  66  Ho
    "1528.85",  //  67  Er
    "1544.85",  //  68  Tm
    "818.85",   //  69  Yb
    "1662.85",  //  70  Lu
    "2230.85",  //  71  Hf
    "3016.85",  //  72  Ta
    "3421.85",  //  73  W
    "3181.85",  //  74  Re
    "3032.85",  //  75  Os
    "2446.85",  //  76  Ir
    "1768.95",  //  77  Pt
    "1064.43",  //  78  Au
    "-38.90",   //  79  Hg
    "303.85",   //  80  Tl
    "327.50",   //  81  Pb
    "271.44",   //  82  Bi
    "253.85",   //  83  Po
    "301.85",   //  84  At
    "-71.15",   //  85  Rn
    "26.85",    //  86  Fr
    "699.85",   //  87  Ra
    "1050.85",  //  88  Ac
    "1754.85",  //  89  Th
    "1571.85",  //  90  Pa
    "1134.85",  //  91  U
    "638.85",   //  92  Np
    "639.85",   //  93  Pu
    "1175.85",  //  94  Am
    "1346.85",  //  95  Cm
    "984.85",   //  96  Bk
    "899.85",   //  97  Cf
    "859.85",   //  98  Es
    "1526.85",  //  99  Fm
    "826.85",   // 100  Md
    "826.85",   // 101  No
    "1626.85",  // 102  Lr
    "2126.85",  // 103  Rf
    "---",      // 104  Db
    "---",      // 105  Sg
    "---",      // 106  Bh
    "---",      // 107  Hs
    "---",      // 108  Mt
    "---",      // 109  Uun
    "---",      // 110  Uuu
    "---",      // 111  Uub
};
static_assert(std::size(MeltingPoint) == ElementCount);

// Source: the kelvin values of the Blue Obelisk elements.xml (Debian package), npm periodic-table,
// node-periodic-table and @exabyte-io/periodic-table.js; where they disagree, the middle one of
// the values most of them share. Converted to deg C (K - 273.15). Hydrogen, carbon and mercury
// keep their classic table values; bad values left out: lithium and neon (exabyte), fermium
// (elements.xml).
// Beryllium and silicon are the CRC Handbook's 2469 and 3265 deg C (node-periodic-table's
// 2742 K and 3538 K); the 2970 and 2355 deg C of the old editions, which elements.xml and
// exabyte copy, were superseded. Aluminum's 2740 K, iron's 3023 K, cobalt's 3143 K, nickel's
// 3005 K, manganese's 2235 K and radium's 1413 K are the older editions' figures, which
// elements.xml and exabyte share (newer editions: 2792, 3134, 3200, 3186, 2334 and 2010 K);
// kept as a recognised edition's values.
// Berkelium's 983 K in elements.xml lies below its melting point and is left out.
// Arsenic sublimes at 876 K, below its melting point under pressure. Element 112 has no measured
// value (the 3570 K of node-periodic-table is not one).
const char *const BoilingPoint[] = {
    "-252.70",  //   0  H
    "-268.93",  //   1  He
    "1341.85",  //   2  Li
    "2469.00",  //   3  Be
    "4001.85",  //   4  B
    "4830.00",  //   5  C
    "-195.79",  //   6  N
    "-182.96",  //   7  O
    "-188.15",  //   8  F
    "-246.05",  //   9  Ne
    "882.94",   //  10  Na
    "1089.85",  //  11  Mg
    "2466.85",  //  12  Al
    "3265.00",  //  13  Si
    "279.85",   //  14  P
    "444.67",   //  15  S
    "-34.04",   //  16  Cl
    "-185.85",  //  17  Ar
    "758.85",   //  18  K
    "1483.85",  //  19  Ca
    "2835.85",  //  20  Sc
    "3286.85",  //  21  Ti
    "3376.85",  //  22  V
    "2671.85",  //  23  Cr
    "1961.85",  //  24  Mn
    "2749.85",  //  25  Fe
    "2869.85",  //  26  Co
    "2731.85",  //  27  Ni
    "2566.85",  //  28  Cu
    "906.85",   //  29  Zn
    "2204.85",  //  30  Ga
    "2832.85",  //  31  Ge
    "602.85",   //  32  As
    "684.85",   //  33  Se
    "58.85",    //  34  Br
    "-152.30",  //  35  Kr
    "687.85",   //  36  Rb
    "1381.85",  //  37  Sr
    "3337.85",  //  38  Y
    "4408.85",  //  39  Zr
    "4741.85",  //  40  Nb
    "4638.85",  //  41  Mo
    "4264.85",  //  42  Tc
    "4149.85",  //  43  Ru
    "3696.85",  //  44  Rh
    "2962.85",  //  45  Pd
    "2161.85",  //  46  Ag
    "766.85",   //  47  Cd
    "2076.85",  //  48  In
    "2601.85",  //  49  Sn
    "1586.85",  //  50  Sb
    "987.85",   //  51  Te
    "184.35",   //  52  I
    "-108.10",  //  53  Xe
    "670.85",   //  54  Cs
    "1804.85",  //  55  Ba
    "3463.85",  //  56  La
    "3441.85",  //  57  Ce
    "3511.85",  //  58  Pr
    "3073.85",  //  59  Nd
    "2999.85",  //  60  Pm
    "1793.85",  //  61  Sm
    "1526.85",  //  62  Eu
    "3265.85",  //  63  Gd
    "3226.85",  //  64  Tb
    "2566.85",  //  65  Dy
    "2694.85",  //  66  Ho
    "2866.85",  //  67  Er
    "1949.85",  //  68  Tm
    "1195.85",  //  69  Yb
    "3394.85",  //  70  Lu
    "4602.85",  //  71  Hf
    "5456.85",  //  72  Ta
    "5551.85",  //  73  W
    "5596.85",  //  74  Re
    "5026.85",  //  75  Os
    "4426.85",  //  76  Ir
    "3826.85",  //  77  Pt
    "2856.85",  //  78  Au
    "356.60",   //  79  Hg
    "1472.85",  //  80  Tl
    "1748.85",  //  81  Pb
    "1563.85",  //  82  Bi
    "961.85",   //  83  Po
    "336.85",   //  84  At
    "-61.75",   //  85  Rn
    "676.85",   //  86  Fr
    "1139.85",  //  87  Ra
    "3196.85",  //  88  Ac
    "4786.85",  //  89  Th
    "4026.85",  //  90  Pa
    "4133.85",  //  91  U
    "3901.85",  //  92  Np
    "3231.85",  //  93  Pu
    "2606.85",  //  94  Am
    "3109.85",  //  95  Cm
    "2626.85",  //  96  Bk
    "1469.85",  //  97  Cf
    "995.85",   //  98  Es
    "---",      //  99  Fm
    "---",      // 100  Md
    "---",      // 101  No
    "---",      // 102  Lr
    "5526.85",  // 103  Rf
    "---",      // 104  Db
    "---",      // 105  Sg
    "---",      // 106  Bh
    "---",      // 107  Hs
    "---",      // 108  Mt
    "---",      // 109  Uun
    "---",      // 110  Uuu
    "---",      // 111  Uub
};
static_assert(std::size(BoilingPoint) == ElementCount);

// Source: molar heat capacities of node-periodic-table divided by its molar masses; where it
// has none, the J/(g K) figures of @exabyte-io/periodic-table.js. Converted to cal/g/deg C
// (J / 4.184). Argon and iodine are recomputed from their molar heats (the exabyte figures
// are not theirs); hydrogen, carbon and mercury keep their classic table values.
// Americium has none: node-periodic-table's molar heat of 62.7 J/(mol K) is two and a half
// times the Dulong-Petit value of a metal (3R, about 25; neptunium's here is 30, plutonium's
// 36), and no other source here gives one.
const char *const SpecificHeat[] = {
    "3.450",  //   0  H
    "1.240",  //   1  He
    "0.856",  //   2  Li
    "0.436",  //   3  Be
    "0.245",  //   4  B
    "0.165",  //   5  C
    "0.249",  //   6  N
    "0.219",  //   7  O
    "0.197",  //   8  F
    "0.246",  //   9  Ne
    "0.293",  //  10  Na
    "0.245",  //  11  Mg
    "0.214",  //  12  Al
    "0.168",  //  13  Si
    "0.184",  //  14  P
    "0.170",  //  15  S
    "0.114",  //  16  Cl
    "0.124",  //  17  Ar
    "0.181",  //  18  K
    "0.155",  //  19  Ca
    "0.136",  //  20  Sc
    "0.125",  //  21  Ti
    "0.117",  //  22  V
    "0.107",  //  23  Cr
    "0.115",  //  24  Mn
    "0.107",  //  25  Fe
    "0.101",  //  26  Co
    "0.106",  //  27  Ni
    "0.092",  //  28  Cu
    "0.093",  //  29  Zn
    "0.089",  //  30  Ga
    "0.076",  //  31  Ge
    "0.079",  //  32  As
    "0.077",  //  33  Se
    "0.113",  //  34  Br
    "0.059",  //  35  Kr
    "0.087",  //  36  Rb
    "0.072",  //  37  Sr
    "0.071",  //  38  Y
    "0.066",  //  39  Zr
    "0.063",  //  40  Nb
    "0.060",  //  41  Mo
    "0.059",  //  42  Tc
    "0.057",  //  43  Ru
    "0.058",  //  44  Rh
    "0.058",  //  45  Pd
    "0.056",  //  46  Ag
    "0.055",  //  47  Cd
    "0.056",  //  48  In
    "0.055",  //  49  Sn
    "0.050",  //  50  Sb
    "0.048",  //  51  Te
    "0.051",  //  52  I
    "0.038",  //  53  Xe
    "0.058",  //  54  Cs
    "0.049",  //  55  Ba
    "0.047",  //  56  La
    "0.046",  //  57  Ce
    "0.046",  //  58  Pr
    "0.045",  //  59  Nd
    "0.044",  //  60  Pm
    "0.047",  //  61  Sm
    "0.044",  //  62  Eu
    "0.056",  //  63  Gd
    "0.043",  //  64  Tb
    "0.041",  //  65  Dy
    "0.039",  //  66  Ho
    "0.040",  //  67  Er
    "0.038",  //  68  Tm
    "0.037",  //  69  Yb
    "0.037",  //  70  Lu
    "0.034",  //  71  Hf
    "0.033",  //  72  Ta
    "0.032",  //  73  W
    "0.033",  //  74  Re
    "0.031",  //  75  Os
    "0.031",  //  76  Ir
    "0.032",  //  77  Pt
    "0.031",  //  78  Au
    "0.033",  //  79  Hg
    "0.031",  //  80  Tl
    "0.031",  //  81  Pb
    "0.029",  //  82  Bi
    "0.030",  //  83  Po
    "---",    //  84  At
    "0.022",  //  85  Rn
    "---",    //  86  Fr
    "0.029",  //  87  Ra
    "0.029",  //  88  Ac
    "0.027",  //  89  Th
    "0.029",  //  90  Pa
    "0.028",  //  91  U
    "0.030",  //  92  Np
    "0.035",  //  93  Pu
    "---",    //  94  Am
    "---",    //  95  Cm
    "---",    //  96  Bk
    "---",    //  97  Cf
    "---",    //  98  Es
    "---",    //  99  Fm
    "---",    // 100  Md
    "---",    // 101  No
    "---",    // 102  Lr
    "---",    // 103  Rf
    "---",    // 104  Db
    "---",    // 105  Sg
    "---",    // 106  Bh
    "---",    // 107  Hs
    "---",    // 108  Mt
    "---",    // 109  Uun
    "---",    // 110  Uuu
    "---",    // 111  Uub
};
static_assert(std::size(SpecificHeat) == ElementCount);
