// History and use of the elements: discoverer, date of discovery and a typical use, as the
// texts the property lines print.

#include "elements/element_tables.h"

#include <iterator>

// Source: the discoverers of elements.xml (Blue Obelisk) and node-periodic-table, shortened
// to surnames in ASCII (two joined by " & ", three or more as the first " & Co."); slips of
// spelling corrected (Brand, Abelson, Meitner), Dubna's laboratory as "Joint Nuclear Inst.".
// Manganese: Gahn, who isolated the metal in 1774 (the CRC Handbook's account; elements.xml
// names Scheele, who recognised the element, node-periodic-table Bergman).
const char *const Discoverer[] = {
    "Cavendish",             //   0  H
    "Janssen & Lockyer",     //   1  He
    "Arfvedson",             //   2  Li
    "Vauquelin",             //   3  Be
    "Gay-Lussac & Thenard",  //   4  B
    "Known to Ancients",     //   5  C
    "Rutherford",            //   6  N
    "Priestley",             //   7  O
    "Moissan",               //   8  F
    "Ramsay & Travers",      //   9  Ne
    "Davy",                  //  10  Na
    "Davy",                  //  11  Mg
    "Oersted",               //  12  Al
    "Berzelius",             //  13  Si
    "Brand",                 //  14  P
    "Known to Ancients",     //  15  S
    "Scheele",               //  16  Cl
    "Ramsay & Rayleigh",     //  17  Ar
    "Davy",                  //  18  K
    "Davy",                  //  19  Ca
    "Nilson",                //  20  Sc
    "Gregor",                //  21  Ti
    "Sefstrom",              //  22  V
    "Vauquelin",             //  23  Cr
    "Gahn",                  //  24  Mn
    "Known to Ancients",     //  25  Fe
    "Brandt",                //  26  Co
    "Cronstedt",             //  27  Ni
    "Known to Ancients",     //  28  Cu
    "Marggraf",              //  29  Zn
    "Lecoq de Boisbaudran",  //  30  Ga
    "Winkler",               //  31  Ge
    "Known to Ancients",     //  32  As
    "Berzelius",             //  33  Se
    "Balard",                //  34  Br
    "Ramsay & Travers",      //  35  Kr
    "Bunsen & Kirchhoff",    //  36  Rb
    "Davy",                  //  37  Sr
    "Gadolin",               //  38  Y
    "Klaproth",              //  39  Zr
    "Hatchett",              //  40  Nb
    "Scheele",               //  41  Mo
    "Perrier & Segre",       //  42  Tc
    "Klaus",                 //  43  Ru
    "Wollaston",             //  44  Rh
    "Wollaston",             //  45  Pd
    "Known to Ancients",     //  46  Ag
    "Stromeyer",             //  47  Cd
    "Reich & Richter",       //  48  In
    "Known to Ancients",     //  49  Sn
    "Known to Ancients",     //  50  Sb
    "von Reichenstein",      //  51  Te
    "Courtois",              //  52  I
    "Ramsay & Travers",      //  53  Xe
    "Bunsen & Kirchhoff",    //  54  Cs
    "Davy",                  //  55  Ba
    "Mosander",              //  56  La
    "Berzelius & Hisinger",  //  57  Ce
    "von Welsbach",          //  58  Pr
    "von Welsbach",          //  59  Nd
    "Marinsky & Co.",        //  60  Pm
    "Lecoq de Boisbaudran",  //  61  Sm
    "Demarcay",              //  62  Eu
    "Marignac",              //  63  Gd
    "Mosander",              //  64  Tb
    "Lecoq de Boisbaudran",  //  65  Dy
    "Soret & Cleve",         //  66  Ho
    "Mosander",              //  67  Er
    "Cleve",                 //  68  Tm
    "Marignac",              //  69  Yb
    "Urbain & Welsbach",     //  70  Lu
    "Coster & Hevesy",       //  71  Hf
    "Ekeberg",               //  72  Ta
    "Elhuyar & Elhuyar",     //  73  W
    "Noddack & Co.",         //  74  Re
    "Tennant",               //  75  Os
    "Tennant",               //  76  Ir
    "Ulloa",                 //  77  Pt
    "Known to Ancients",     //  78  Au
    "Known to Ancients",     //  79  Hg
    "Crookes",               //  80  Tl
    "Known to Ancients",     //  81  Pb
    "Known to Ancients",     //  82  Bi
    "Curie & Curie",         //  83  Po
    "Corson & Co.",          //  84  At
    "Dorn",                  //  85  Rn
    "Perey",                 //  86  Fr
    "Curie & Curie",         //  87  Ra
    "Debierne",              //  88  Ac
    "Berzelius",             //  89  Th
    "Hahn & Meitner",        //  90  Pa
    "Klaproth",              //  91  U
    "McMillan & Abelson",    //  92  Np
    "Seaborg & Co.",         //  93  Pu
    "Seaborg & Co.",         //  94  Am
    "Seaborg & Co.",         //  95  Cm
    "Seaborg & Co.",         //  96  Bk
    "Seaborg & Co.",         //  97  Cf
    "Seaborg & Co.",         //  98  Es
    "Seaborg & Co.",         //  99  Fm
    "Seaborg & Co.",         // 100  Md
    "Ghiorso & Co.",         // 101  No
    "Ghiorso & Co.",         // 102  Lr
    "Joint Nuclear Inst.",   // 103  Rf
    "Joint Nuclear Inst.",   // 104  Db
    "Ghiorso & Co.",         // 105  Sg
    "Armbruster & Co.",      // 106  Bh
    "Armbruster & Co.",      // 107  Hs
    "Armbruster & Co.",      // 108  Mt
    "Hofmann & Co.",         // 109  Uun
    "Hofmann & Co.",         // 110  Uuu
    "Hofmann & Co.",         // 111  Uub
};
static_assert(std::size(Discoverer) == ElementCount);

// Source: the discovery years of elements.xml and npm periodic-table, the year that goes
// with the discoverer named beside it; "Prehistoric" for the elements known to ancients.
// Fermium: 1952, the year of the test in whose debris it was found (npm periodic-table;
// elements.xml's 1953 is a later date).
const char *const DateDiscovered[] = {
    "1766",         //   0  H
    "1868",         //   1  He
    "1817",         //   2  Li
    "1798",         //   3  Be
    "1808",         //   4  B
    "Prehistoric",  //   5  C
    "1772",         //   6  N
    "1774",         //   7  O
    "1886",         //   8  F
    "1898",         //   9  Ne
    "1807",         //  10  Na
    "1808",         //  11  Mg
    "1825",         //  12  Al
    "1823",         //  13  Si
    "1669",         //  14  P
    "Prehistoric",  //  15  S
    "1774",         //  16  Cl
    "1894",         //  17  Ar
    "1807",         //  18  K
    "1808",         //  19  Ca
    "1879",         //  20  Sc
    "1791",         //  21  Ti
    "1830",         //  22  V
    "1797",         //  23  Cr
    "1774",         //  24  Mn
    "Prehistoric",  //  25  Fe
    "1737",         //  26  Co
    "1751",         //  27  Ni
    "Prehistoric",  //  28  Cu
    "1746",         //  29  Zn
    "1875",         //  30  Ga
    "1886",         //  31  Ge
    "Prehistoric",  //  32  As
    "1817",         //  33  Se
    "1826",         //  34  Br
    "1898",         //  35  Kr
    "1861",         //  36  Rb
    "1808",         //  37  Sr
    "1794",         //  38  Y
    "1789",         //  39  Zr
    "1801",         //  40  Nb
    "1778",         //  41  Mo
    "1937",         //  42  Tc
    "1844",         //  43  Ru
    "1803",         //  44  Rh
    "1803",         //  45  Pd
    "Prehistoric",  //  46  Ag
    "1817",         //  47  Cd
    "1863",         //  48  In
    "Prehistoric",  //  49  Sn
    "Prehistoric",  //  50  Sb
    "1782",         //  51  Te
    "1811",         //  52  I
    "1898",         //  53  Xe
    "1860",         //  54  Cs
    "1808",         //  55  Ba
    "1839",         //  56  La
    "1803",         //  57  Ce
    "1885",         //  58  Pr
    "1885",         //  59  Nd
    "1945",         //  60  Pm
    "1879",         //  61  Sm
    "1901",         //  62  Eu
    "1880",         //  63  Gd
    "1843",         //  64  Tb
    "1886",         //  65  Dy
    "1878",         //  66  Ho
    "1843",         //  67  Er
    "1879",         //  68  Tm
    "1878",         //  69  Yb
    "1907",         //  70  Lu
    "1923",         //  71  Hf
    "1802",         //  72  Ta
    "1783",         //  73  W
    "1925",         //  74  Re
    "1803",         //  75  Os
    "1803",         //  76  Ir
    "1735",         //  77  Pt
    "Prehistoric",  //  78  Au
    "Prehistoric",  //  79  Hg
    "1861",         //  80  Tl
    "Prehistoric",  //  81  Pb
    "Prehistoric",  //  82  Bi
    "1898",         //  83  Po
    "1940",         //  84  At
    "1900",         //  85  Rn
    "1939",         //  86  Fr
    "1898",         //  87  Ra
    "1899",         //  88  Ac
    "1828",         //  89  Th
    "1917",         //  90  Pa
    "1789",         //  91  U
    "1940",         //  92  Np
    "1940",         //  93  Pu
    "1944",         //  94  Am
    "1944",         //  95  Cm
    "1949",         //  96  Bk
    "1950",         //  97  Cf
    "1952",         //  98  Es
    "1952",         //  99  Fm
    "1955",         // 100  Md
    "1958",         // 101  No
    "1961",         // 102  Lr
    "1964",         // 103  Rf
    "1967",         // 104  Db
    "1974",         // 105  Sg
    "1981",         // 106  Bh
    "1984",         // 107  Hs
    "1982",         // 108  Mt
    "1994",         // 109  Uun
    "1994",         // 110  Uuu
    "1996",         // 111  Uub
};
static_assert(std::size(DateDiscovered) == ElementCount);

// A typical use of each element, in at most 23 characters; "None" where there is none.
const char *const TypicalUse[] = {
    "Rocket Fuel",              //   0  H
    "Balloons",                 //   1  He
    "Batteries",                //   2  Li
    "X-Ray Windows",            //   3  Be
    "Heat-Resistant Glass",     //   4  B
    "Pencil Lead",              //   5  C
    "Fertilizers",              //   6  N
    "Life Support",             //   7  O
    "Toothpaste",               //   8  F
    "Neon Signs",               //   9  Ne
    "Street Lamps",             //  10  Na
    "Light Alloys",             //  11  Mg
    "Aircraft",                 //  12  Al
    "Computer Chips",           //  13  Si
    "Matches",                  //  14  P
    "Gunpowder",                //  15  S
    "Water Purification",       //  16  Cl
    "Light Bulbs",              //  17  Ar
    "Fertilizers",              //  18  K
    "Cement and Plaster",       //  19  Ca
    "High-Intensity Lamps",     //  20  Sc
    "Jet Engines",              //  21  Ti
    "Tool Steel",               //  22  V
    "Chrome Plating",           //  23  Cr
    "Steel Alloys",             //  24  Mn
    "Steel",                    //  25  Fe
    "Blue Pigments",            //  26  Co
    "Coins",                    //  27  Ni
    "Electrical Wire",          //  28  Cu
    "Galvanizing",              //  29  Zn
    "Light-Emitting Diodes",    //  30  Ga
    "Transistors",              //  31  Ge
    "Pesticides",               //  32  As
    "Photocopiers",             //  33  Se
    "Flame Retardants",         //  34  Br
    "Fluorescent Lamps",        //  35  Kr
    "Photocells",               //  36  Rb
    "Red Fireworks",            //  37  Sr
    "Color TV Phosphors",       //  38  Y
    "Nuclear Reactors",         //  39  Zr
    "Jet Engine Alloys",        //  40  Nb
    "High-Strength Steel",      //  41  Mo
    "Medical Imaging",          //  42  Tc
    "Electrical Contacts",      //  43  Ru
    "Catalytic Converters",     //  44  Rh
    "Hydrogen Purification",    //  45  Pd
    "Photography",              //  46  Ag
    "Rechargeable Batteries",   //  47  Cd
    "Low-Melting Solders",      //  48  In
    "Solder",                   //  49  Sn
    "Lead Hardening",           //  50  Sb
    "Vulcanization of Rubber",  //  51  Te
    "Antiseptics",              //  52  I
    "Flash Lamps",              //  53  Xe
    "Atomic Clocks",            //  54  Cs
    "X-Ray Contrast Meals",     //  55  Ba
    "Camera Lenses",            //  56  La
    "Lighter Flints",           //  57  Ce
    "Welders' Goggles",         //  58  Pr
    "Strong Magnets",           //  59  Nd
    "Nuclear Batteries",        //  60  Pm
    "Permanent Magnets",        //  61  Sm
    "Red TV Phosphors",         //  62  Eu
    "MRI Contrast",             //  63  Gd
    "Green Phosphors",          //  64  Tb
    "Laser Materials",          //  65  Dy
    "Magnetic Pole Pieces",     //  66  Ho
    "Optical Fibers",           //  67  Er
    "Portable X-Ray Units",     //  68  Tm
    "Laser Crystals",           //  69  Yb
    "Petroleum Cracking",       //  70  Lu
    "Reactor Control Rods",     //  71  Hf
    "Capacitors",               //  72  Ta
    "Light Bulb Filaments",     //  73  W
    "Thermocouples",            //  74  Re
    "Fountain Pen Tips",        //  75  Os
    "Spark Plugs",              //  76  Ir
    "Catalysts",                //  77  Pt
    "Jewelry",                  //  78  Au
    "Thermometers",             //  79  Hg
    "Rat Poison",               //  80  Tl
    "Car Batteries",            //  81  Pb
    "Fire Sprinklers",          //  82  Bi
    "Static Eliminators",       //  83  Po
    "None",                     //  84  At
    "Radiotherapy",             //  85  Rn
    "None",                     //  86  Fr
    "Luminous Paint",           //  87  Ra
    "Neutron Source",           //  88  Ac
    "Gas Lamp Mantles",         //  89  Th
    "None",                     //  90  Pa
    "Nuclear Fuel",             //  91  U
    "Neutron Detectors",        //  92  Np
    "Nuclear Weapons",          //  93  Pu
    "Smoke Detectors",          //  94  Am
    "Space Power Units",        //  95  Cm
    "None",                     //  96  Bk
    "Neutron Radiography",      //  97  Cf
    "None",                     //  98  Es
    "None",                     //  99  Fm
    "None",                     // 100  Md
    "None",                     // 101  No
    "None",                     // 102  Lr
    "None",                     // 103  Rf
    "None",                     // 104  Db
    "None",                     // 105  Sg
    "None",                     // 106  Bh
    "None",                     // 107  Hs
    "None",                     // 108  Mt
    "None",                     // 109  Uun
    "None",                     // 110  Uuu
    "None",                     // 111  Uub
};
static_assert(std::size(TypicalUse) == ElementCount);
