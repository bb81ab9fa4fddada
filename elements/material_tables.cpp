// Bulk properties of the elements: density and electrical conductance, as the texts the
// property lines print.

#include "elements/element_tables.h"

#include <iterator>

// Source: python3-periodictable (Debian; CRC densities, a gas as its liquid at the boiling
// point); where it has none, @exabyte-io/periodic-table.js, then node-periodic-table (the
// values for elements 104 to 111 are its predictions; element 112 is left without). g/ml, two
// decimals, rounded half up.
// Krypton and xenon are the liquids at the normal boiling point as the CRC Handbook gives them
// (2.413 and 2.942 g/ml); the 2.155 and 3.52 that the packages carry are old measurements.
const char *const Density[] = {
    "0.07",   //   0  H
    "0.12",   //   1  He
    "0.53",   //   2  Li
    "1.85",   //   3  Be
    "2.34",   //   4  B
    "2.26",   //   5  C
    "0.81",   //   6  N
    "1.14",   //   7  O
    "1.50",   //   8  F
    "1.21",   //   9  Ne
    "0.97",   //  10  Na
    "1.74",   //  11  Mg
    "2.70",   //  12  Al
    "2.33",   //  13  Si
    "1.82",   //  14  P
    "2.07",   //  15  S
    "1.56",   //  16  Cl
    "1.40",   //  17  Ar
    "0.86",   //  18  K
    "1.55",   //  19  Ca
    "2.99",   //  20  Sc
    "4.54",   //  21  Ti
    "6.11",   //  22  V
    "7.19",   //  23  Cr
    "7.33",   //  24  Mn
    "7.87",   //  25  Fe
    "8.90",   //  26  Co
    "8.90",   //  27  Ni
    "8.96",   //  28  Cu
    "7.13",   //  29  Zn
    "5.90",   //  30  Ga
    "5.32",   //  31  Ge
    "5.73",   //  32  As
    "4.79",   //  33  Se
    "3.12",   //  34  Br
    "2.41",   //  35  Kr
    "1.53",   //  36  Rb
    "2.54",   //  37  Sr
    "4.47",   //  38  Y
    "6.51",   //  39  Zr
    "8.57",   //  40  Nb
    "10.22",  //  41  Mo
    "11.50",  //  42  Tc
    "12.41",  //  43  Ru
    "12.41",  //  44  Rh
    "12.02",  //  45  Pd
    "10.50",  //  46  Ag
    "8.65",   //  47  Cd
    "7.31",   //  48  In
    "7.31",   //  49  Sn
    "6.69",   //  50  Sb
    "6.24",   //  51  Te
    "4.93",   //  52  I
    "2.94",   //  53  Xe
    "1.87",   //  54  Cs
    "3.50",   //  55  Ba
    "6.15",   //  56  La
    "6.77",   //  57  Ce
    "6.77",   //  58  Pr
    "7.01",   //  59  Nd
    "7.26",   //  60  Pm
    "7.52",   //  61  Sm
    "5.24",   //  62  Eu
    "7.90",   //  63  Gd
    "8.23",   //  64  Tb
    "8.55",   //  65  Dy
    "8.80",   //  66  Ho
    "9.07",   //  67  Er
    "9.32",   //  68  Tm
    "6.97",   //  69  Yb
    "9.84",   //  70  Lu
    "13.31",  //  71  Hf
    "16.65",  //  72  Ta
    "19.30",  //  73  W
    "21.02",  //  74  Re
    "22.57",  //  75  Os
    "22.42",  //  76  Ir
    "21.45",  //  77  Pt
    "19.30",  //  78  Au
    "13.53",  //  79  Hg
    "11.85",  //  80  Tl
    "11.35",  //  81  Pb
    "9.75",   //  82  Bi
    "9.32",   //  83  Po
    "6.35",   //  84  At
    "4.40",   //  85  Rn
    "1.87",   //  86  Fr
    "5.50",   //  87  Ra
    "10.00",  //  88  Ac
    "11.72",  //  89  Th
    "15.37",  //  90  Pa
    "18.95",  //  91  U
    "20.25",  //  92  Np
    "19.84",  //  93  Pu
    "13.67",  //  94  Am
    "13.51",  //  95  Cm
    "14.00",  //  96  Bk
    "15.10",  //  97  Cf
    "8.84",   //  98  Es
    "---",    //  99  Fm
    "---",    // 100  Md
    "---",    // 101  No
    "---",    // 102  Lr
    "23.20",  // 103  Rf
    "29.30",  // 104  Db
    "35.00",  // 105  Sg
    "37.10",  // 106  Bh
    "40.70",  // 107  Hs
    "37.40",  // 108  Mt
    "34.80",  // 109  Uun
    "28.70",  // 110  Uuu
    "---",    // 111  Uub
};
static_assert(std::size(Density) == ElementCount);

// Source: none of the packaged data sets carries conductance; these are the reciprocals of
// handbook resistivities near 20 deg C (micro-ohm cm), so the unit is 10^6 per ohm cm
// (silver 0.630). Three decimals, four below 0.01, a rounded power of ten for insulators
// and semiconductors; "---" for gases, liquid bromine and where nothing was measured.
// The semiconductors are the pure, intrinsic material at room temperature: silicon
// 1 / 2.3e5 ohm cm, germanium 1 / 46 ohm cm (a doped crystal conducts millions of times
// better). Tellurium's varies with purity and crystal direction, and no source here gives it.
const char *const ElectricalConductance[] = {
    "---",     //   0  H
    "---",     //   1  He
    "0.108",   //   2  Li
    "0.281",   //   3  Be
    "1e-12",   //   4  B
    "0.0007",  //   5  C
    "---",     //   6  N
    "---",     //   7  O
    "---",     //   8  F
    "---",     //   9  Ne
    "0.210",   //  10  Na
    "0.228",   //  11  Mg
    "0.377",   //  12  Al
    "4e-12",   //  13  Si
    "1e-17",   //  14  P
    "5e-24",   //  15  S
    "---",     //  16  Cl
    "---",     //  17  Ar
    "0.139",   //  18  K
    "0.298",   //  19  Ca
    "0.018",   //  20  Sc
    "0.024",   //  21  Ti
    "0.051",   //  22  V
    "0.080",   //  23  Cr
    "0.0069",  //  24  Mn
    "0.104",   //  25  Fe
    "0.160",   //  26  Co
    "0.144",   //  27  Ni
    "0.596",   //  28  Cu
    "0.169",   //  29  Zn
    "0.037",   //  30  Ga
    "2e-8",    //  31  Ge
    "0.030",   //  32  As
    "---",     //  33  Se
    "---",     //  34  Br
    "---",     //  35  Kr
    "0.078",   //  36  Rb
    "0.076",   //  37  Sr
    "0.017",   //  38  Y
    "0.024",   //  39  Zr
    "0.066",   //  40  Nb
    "0.187",   //  41  Mo
    "0.050",   //  42  Tc
    "0.141",   //  43  Ru
    "0.231",   //  44  Rh
    "0.095",   //  45  Pd
    "0.630",   //  46  Ag
    "0.138",   //  47  Cd
    "0.119",   //  48  In
    "0.087",   //  49  Sn
    "0.024",   //  50  Sb
    "---",     //  51  Te
    "8e-16",   //  52  I
    "---",     //  53  Xe
    "0.049",   //  54  Cs
    "0.030",   //  55  Ba
    "0.016",   //  56  La
    "0.012",   //  57  Ce
    "0.014",   //  58  Pr
    "0.016",   //  59  Nd
    "0.013",   //  60  Pm
    "0.011",   //  61  Sm
    "0.011",   //  62  Eu
    "0.0076",  //  63  Gd
    "0.0087",  //  64  Tb
    "0.011",   //  65  Dy
    "0.012",   //  66  Ho
    "0.012",   //  67  Er
    "0.015",   //  68  Tm
    "0.040",   //  69  Yb
    "0.017",   //  70  Lu
    "0.030",   //  71  Hf
    "0.076",   //  72  Ta
    "0.189",   //  73  W
    "0.052",   //  74  Re
    "0.123",   //  75  Os
    "0.212",   //  76  Ir
    "0.094",   //  77  Pt
    "0.452",   //  78  Au
    "0.011",   //  79  Hg
    "0.056",   //  80  Tl
    "0.048",   //  81  Pb
    "0.0078",  //  82  Bi
    "0.025",   //  83  Po
    "---",     //  84  At
    "---",     //  85  Rn
    "---",     //  86  Fr
    "0.010",   //  87  Ra
    "---",     //  88  Ac
    "0.068",   //  89  Th
    "0.056",   //  90  Pa
    "0.036",   //  91  U
    "0.0082",  //  92  Np
    "0.0068",  //  93  Pu
    "0.015",   //  94  Am
    "0.0080",  //  95  Cm
    "---",     //  96  Bk
    "---",     //  97  Cf
    "---",     //  98  Es
    "---",     //  99  Fm
    "---",     // 100  Md
    "---",     // 101  No
    "---",     // 102  Lr
    "---",     // 103  Rf
    "---",     // 104  Db
    "---",     // 105  Sg
    "---",     // 106  Bh
    "---",     // 107  Hs
    "---",     // 108  Mt
    "---",     // 109  Uun
    "---",     // 110  Uuu
    "---",     // 111  Uub
};
static_assert(std::size(ElectricalConductance) == ElementCount);
