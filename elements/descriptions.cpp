// The descriptions of the elements for the general information window: four lines each of at
// most 60 characters, broken by hand; a line with nothing to show is a single blank.

#include "elements/element_tables.h"

#include <iterator>

// Short prose written for this table; elements 105 to 112 have no description yet. A compound
// that stands before its noun is hyphenated (rare-earth metal, longest-lived isotope), as are
// half-life and the isotopes (strontium-90), and no line ends inside such a word.
const char *const DescriptionLines[][4] = {
    {"Hydrogen, the lightest element, is the most abundant one",  //   0  H
     "in the universe and fuels the stars. It is a colorless,",
     "odorless gas that burns readily in air to form water. It is",
     "used as rocket fuel and to make ammonia and harden fats."},
    {"Helium is a light, inert noble gas found in natural",  //   1  He
     "gas deposits. It was first seen in the spectrum of",
     "the Sun in 1868. It has the lowest boiling point of",
     "any element and fills balloons and airships."},
    {"Lithium is the lightest metal, soft enough to cut",  //   2  Li
     "with a knife and light enough to float on water.",
     "It reacts with water and is used in batteries,",
     "greases, glass and drugs for mood disorders."},
    {"Beryllium is a light, hard, steel-gray metal found",  //   3  Be
     "in the mineral beryl. Thin sheets of it let X-rays",
     "pass, and its copper alloys make springs and tools",
     "that do not spark. Its dust is very toxic."},
    {"Boron is a hard, dark metalloid never found free in",  //   4  B
     "nature. It occurs in borax and kernite. Its compounds",
     "are used in heat-resistant glass, detergents and",
     "fiberglass, and it absorbs neutrons in reactors."},
    {"Carbon occurs free as diamond and graphite. It",  //   5  C
     "forms more compounds than any other element and is",
     "the basis of all life. Graphite makes pencil lead",
     "and electrodes; coke reduces iron ore to iron."},
    {"Nitrogen is a colorless, unreactive gas that makes",  //   6  N
     "up 78 percent of the air. It is an essential part of",
     "proteins. It is used to make ammonia, fertilizers",
     "and explosives, and as a liquid for freezing."},
    {"Oxygen is a colorless gas that makes up 21 percent",  //   7  O
     "of the air and almost half of the earth's crust. It",
     "is needed for breathing and burning, and is used in",
     "steelmaking, welding and medicine."},
    {"Fluorine is a pale-yellow, highly poisonous gas and",  //   8  F
     "the most reactive of all elements. Its compounds are",
     "used in toothpaste, nonstick coatings, refrigerants",
     "and the enrichment of uranium."},
    {"Neon is an inert noble gas found in small amounts in the",  //   9  Ne
     "air. It glows reddish orange in an electric discharge and",
     "is used in advertising signs, indicator lamps and lasers.",
     " "},
    {"Sodium is a soft, waxy metal that reacts violently",  //  10  Na
     "with water and is kept under oil. It is found in",
     "common salt. It is used in street lamps, as a",
     "coolant in some reactors and to make chemicals."},
    {"Magnesium is a light metal that burns with a brilliant white",  //  11  Mg
     "flame. Its light alloys are used in aircraft and car parts.",
     "It is found in seawater and is essential to chlorophyll.",
     " "},
    {"Aluminum is the most abundant metal in the earth's crust.",  //  12  Al
     "Bauxite is refined to alumina, which is electrolyzed to",
     "give the metal. Light, strong and resistant to corrosion,",
     "it is used for aircraft, cans, foil and power lines."},
    {"Silicon is the second most abundant element in the",  //  13  Si
     "earth's crust, found in sand and quartz. It is a",
     "semiconductor used in computer chips and solar cells;",
     "its compounds make glass, cement and silicones."},
    {"Phosphorus has white, red and black forms; the",  //  14  P
     "white one glows in the dark and ignites in air.",
     "It is essential to life, in bones and DNA, and",
     "is used in fertilizers, matches and detergents."},
    {"Sulfur is a yellow, brittle nonmetal found near",  //  15  S
     "volcanoes and hot springs. It burns with a blue",
     "flame. It is used to make sulfuric acid, gunpowder,",
     "matches and fungicides, and to vulcanize rubber."},
    {"Chlorine is a poisonous yellow-green gas with a",  //  16  Cl
     "choking smell. It is found in common salt. It is",
     "used to purify drinking water and swimming pools",
     "and to make bleach, plastics and solvents."},
    {"Argon is an inert noble gas making up almost",  //  17  Ar
     "one percent of the air. It fills light bulbs",
     "and shields metals from the air during welding,",
     "because it does not react with other elements."},
    {"Potassium is softer than sodium and reacts even more",  //  18  K
     "violently with water, burning with a lilac flame. It",
     "is essential to plants and animals, and its salts are",
     "used as fertilizers and in glass and soap."},
    {"Calcium is a reactive metal and the fifth most abundant",  //  19  Ca
     "element in the earth's crust. It forms limestone,",
     "marble and chalk, and is vital to bones and teeth. Its",
     "compounds make lime, cement and plaster."},
    {"Scandium is a soft, light metal predicted by",  //  20  Sc
     "Mendeleev and found in 1879. It is rare and costly.",
     "Small amounts strengthen aluminum alloys, and its",
     "iodide is used in high-intensity lamps."},
    {"Titanium is a strong, light metal that resists",  //  21  Ti
     "corrosion. Its alloys are used in aircraft, jet",
     "engines, ships and medical implants. Titanium",
     "dioxide is a bright white pigment used in paint."},
    {"Vanadium is a hard, silvery-gray metal. Added to steel it",  //  22  V
     "gives strength and toughness, for tools, springs and axles.",
     "Vanadium oxide is a catalyst in the making of sulfuric acid.",
     " "},
    {"Chromium is a hard, shiny, steel-gray metal that",  //  23  Cr
     "resists corrosion. It is used for chrome plating",
     "and in stainless steel. Its compounds color paints,",
     "and traces of it color rubies and emeralds."},
    {"Manganese is a hard, brittle, gray metal. Most",  //  24  Mn
     "of it goes into steel, where it removes sulfur",
     "and oxygen and adds hardness. Its dioxide is",
     "used in dry-cell batteries and as a catalyst."},
    {"Iron is the most widely used metal and the main",  //  25  Fe
     "part of steel. It is the fourth most abundant",
     "element in the earth's crust, and the earth's core",
     "is mostly iron. Iron carries oxygen in the blood."},
    {"Cobalt is a hard, silvery-blue magnetic metal. It is",  //  26  Co
     "used in magnets, heat-resistant alloys and cutting",
     "tools, and its compounds give a deep-blue color to",
     "glass. Cobalt-60 is used in radiotherapy."},
    {"Nickel is a hard, lustrous metal that resists",  //  27  Ni
     "corrosion. It is used in stainless steel, coins,",
     "plating, rechargeable batteries and magnets, and",
     "as a catalyst for hardening vegetable oils."},
    {"Copper is a reddish metal known since ancient",  //  28  Cu
     "times. It conducts heat and electricity very",
     "well and is used for electric wire, water pipes",
     "and roofs, and in the alloys bronze and brass."},
    {"Zinc is a bluish-white metal. It is used to",  //  29  Zn
     "galvanize iron and steel against rust, in brass",
     "and die castings, and in dry-cell batteries. Zinc",
     "oxide is used in paint, rubber and skin creams."},
    {"Gallium is a soft, silvery metal that melts at",  //  30  Ga
     "29.8\xF8" "C, in the palm of a hand. Predicted by",
     "Mendeleev, it was found in 1875. Gallium arsenide",
     "is used in light-emitting diodes and lasers."},
    {"Germanium is a grayish-white metalloid predicted",  //  31  Ge
     "by Mendeleev and found in 1886. It is a",
     "semiconductor and was used in the first",
     "transistors, and is now used in infrared optics."},
    {"Arsenic is a brittle, gray metalloid; it and its compounds",  //  32  As
     "are poisonous. It is used in pesticides, wood preservatives",
     "and alloys, and gallium arsenide is a semiconductor.",
     " "},
    {"Selenium is a nonmetal whose electrical conductivity",  //  33  Se
     "rises in light. It is used in photocopiers,",
     "photocells and glassmaking. It is an essential trace",
     "element but toxic in large amounts."},
    {"Bromine is a dark-red, fuming liquid with a sharp smell, one",  //  34  Br
     "of only two elements that are liquid at room temperature. It",
     "is used in flame retardants, dyes and photographic film.",
     " "},
    {"Krypton is a rare, inert noble gas found in the",  //  35  Kr
     "air. It is used in fluorescent lamps and",
     "photographic flash lamps. From 1960 to 1983 the",
     "meter was defined by a wavelength of its light."},
    {"Rubidium, softer and more reactive than potassium,",  //  36  Rb
     "ignites in air and reacts violently with water. It",
     "was found in 1861 with the spectroscope. It is used",
     "in photocells, atomic clocks and special glass."},
    {"Strontium is a soft metal that reacts with water and burns",  //  37  Sr
     "in air with a crimson flame. Its compounds give fireworks",
     "and flares their red color. Radioactive strontium-90 from",
     "nuclear fallout can collect in bones."},
    {"Yttrium is a metal much like the rare earths, named",  //  38  Y
     "after the Swedish village of Ytterby. Its compounds",
     "are used in red phosphors for color television tubes,",
     "in lasers and in superconductors."},
    {"Zirconium is a strong, gray-white metal that",  //  39  Zr
     "resists corrosion and hardly absorbs neutrons,",
     "so it clads the fuel rods of nuclear reactors.",
     "Zircon is a gemstone that resembles diamond."},
    {"Niobium is a soft, gray, ductile metal once",  //  40  Nb
     "called columbium. It is added to steel and",
     "to alloys for jet engines and rockets, and",
     "niobium alloys make superconducting magnets."},
    {"Molybdenum is a hard, gray metal with a very",  //  41  Mo
     "high melting point. Most of it goes into strong,",
     "heat-resistant steels. Its disulfide is a",
     "lubricant, and it is a trace element for plants."},
    {"Technetium was the first element to be made artificially, in",  //  42  Tc
     "1937. All of its isotopes are radioactive. Technetium-99m is",
     "widely used in medical imaging of organs and bones.",
     " "},
    {"Ruthenium is a hard, white metal of the platinum group. It",  //  43  Ru
     "is used to harden platinum and palladium for electrical",
     "contacts, in wear-resistant alloys and as a catalyst.",
     " "},
    {"Rhodium is a hard, silvery-white metal of the platinum group",  //  44  Rh
     "and one of the rarest and costliest. It is used in catalytic",
     "converters, in plating and in alloys for thermocouples.",
     " "},
    {"Palladium is the lowest-melting metal of the platinum group.",  //  45  Pd
     "It can absorb 900 times its own volume of hydrogen. It is",
     "used in catalysts, electronics, dental alloys and jewelry.",
     " "},
    {"Silver is a soft, white, lustrous metal known since",  //  46  Ag
     "ancient times. It conducts heat and electricity",
     "better than any other metal. It is used in coins,",
     "jewelry, mirrors and photographic film."},
    {"Cadmium is a soft, bluish-white metal won as a",  //  47  Cd
     "byproduct of zinc. It is used in rechargeable",
     "batteries, plating, pigments and reactor",
     "control rods. It and its compounds are toxic."},
    {"Indium is a metal soft enough to scratch with a",  //  48  In
     "fingernail, named after the indigo-blue line in its",
     "spectrum. It is used in low-melting solders and",
     "alloys, in semiconductors and in coatings for glass."},
    {"Tin is a soft, malleable metal known since ancient",  //  49  Sn
     "times. It is used to plate steel cans against",
     "corrosion, in solder, and in bronze and pewter. In",
     "severe cold it slowly crumbles to a gray powder."},
    {"Antimony is a brittle, silvery-white metalloid",  //  50  Sb
     "known since ancient times. It hardens lead for",
     "batteries and bullets, and its compounds are",
     "used in flame retardants, paints and glass."},
    {"Tellurium is a brittle, lustrous metalloid and one",  //  51  Te
     "of the rarest elements. It is used to vulcanize",
     "rubber, in alloys of steel and copper, in solar",
     "cells and in thermoelectric devices."},
    {"Iodine is a shiny, blue-black solid that gives",  //  52  I
     "off a violet vapor when warmed. It is essential",
     "to the thyroid gland and is added to table",
     "salt. Its solutions are used as antiseptics."},
    {"Xenon is a heavy, rare noble gas found in the",  //  53  Xe
     "air. In 1962 it was the first noble gas shown",
     "to form compounds. It is used in flash lamps,",
     "strobe lights, arc lamps and ion engines."},
    {"Cesium is a soft, golden metal that melts just above",  //  54  Cs
     "room temperature and reacts explosively with water.",
     "It is the most electropositive stable element. Cesium",
     "atomic clocks define the second."},
    {"Barium is a soft, reactive metal that tarnishes",  //  55  Ba
     "in air and reacts with water. Barium sulfate is",
     "swallowed to show the stomach and bowels on X-ray",
     "pictures. Its compounds color fireworks green."},
    {"Lanthanum is a soft metal that gives the lanthanides their",  //  56  La
     "name. It is used in glass for camera lenses, in carbon arc",
     "lamps, in lighter flints and in hydrogen storage alloys.",
     " "},
    {"Cerium is the most abundant of the rare-earth",  //  57  Ce
     "metals. Its alloy with iron makes flints for",
     "lighters. Cerium oxide is used to polish glass",
     "and in the walls of self-cleaning ovens."},
    {"Praseodymium is a soft rare-earth metal whose",  //  58  Pr
     "name means green twin. Its salts color glass",
     "and enamel yellow-green, and glass containing",
     "it makes goggles for welders and glassblowers."},
    {"Neodymium is a rare-earth metal that tarnishes",  //  59  Nd
     "quickly in air. It is used in very strong",
     "permanent magnets of neodymium, iron and boron,",
     "in lasers, and to color glass violet."},
    {"Promethium is a radioactive rare-earth metal with no stable",  //  60  Pm
     "isotopes. It was found in 1945 among the fission products of",
     "uranium. It is used in luminous paint and nuclear batteries.",
     " "},
    {"Samarium is a rare-earth metal named after the",  //  61  Sm
     "mineral samarskite. With cobalt it makes permanent",
     "magnets that keep their strength when hot. It is",
     "also used in lasers and to absorb neutrons."},
    {"Europium is the most reactive of the rare-earth",  //  62  Eu
     "metals and tarnishes quickly in air. Its compounds",
     "give the red color of television screens, and it",
     "absorbs neutrons in control rods."},
    {"Gadolinium is a rare-earth metal that turns magnetic just",  //  63  Gd
     "below room temperature. It absorbs neutrons better than",
     "any other element and is used in reactor control rods. Its",
     "compounds improve the contrast of MRI scans."},
    {"Terbium is a soft rare-earth metal named after",  //  64  Tb
     "Ytterby in Sweden. Its compounds give the green",
     "light of television tubes and fluorescent lamps.",
     "It is used in solid-state devices."},
    {"Dysprosium is a rare-earth metal whose name",  //  65  Dy
     "means hard to get at. It absorbs neutrons",
     "well and is used in control rods, in lasers",
     "and in magnets for high temperatures."},
    {"Holmium is a soft rare-earth metal. It has the",  //  66  Ho
     "highest magnetic moment of any element and is",
     "used for the pole pieces of the strongest",
     "magnets. It is also used in lasers."},
    {"Erbium is a soft rare-earth metal whose oxide gives a pink",  //  67  Er
     "color to glass and glazes. Erbium is added to optical fibers",
     "to amplify light signals, and is used in lasers.",
     " "},
    {"Thulium is the least abundant of the rare-earth metals. It",  //  68  Tm
     "is soft and silvery. Irradiated in a reactor it becomes a",
     "source of X-rays for portable medical equipment.",
     " "},
    {"Ytterbium, like yttrium, terbium and erbium, is named after",  //  69  Yb
     "Ytterby in Sweden. It is a soft rare-earth metal used in",
     "lasers, in stress gauges and to improve stainless steel.",
     " "},
    {"Lutetium is the heaviest and hardest of the",  //  70  Lu
     "rare-earth metals, and one of the costliest.",
     "It was found in 1907. It is used as a catalyst",
     "in oil refineries and in medical scanners."},
    {"Hafnium is a shiny, ductile metal always found",  //  71  Hf
     "with zirconium. It absorbs neutrons very well and",
     "is used in control rods for nuclear submarines,",
     "in alloys and in plasma cutting tips."},
    {"Tantalum is a hard, gray-blue metal that resists",  //  72  Ta
     "almost all acids. It is used in capacitors for",
     "electronics, in surgical implants and chemical",
     "equipment, and in alloys for jet engines."},
    {"Tungsten is a very hard, heavy metal with the",  //  73  W
     "highest melting point of all metals. It is used",
     "in light bulb filaments, electrodes and heating",
     "elements, and its carbide makes cutting tools."},
    {"Rhenium is a rare, dense metal with one of the",  //  74  Re
     "highest melting points, found in 1925. It is",
     "used in alloys for jet engines, in thermocouples",
     "and filaments, and as a catalyst."},
    {"Osmium is a hard, bluish-white metal of the",  //  75  Os
     "platinum group and the densest element. Its alloys",
     "are used for fountain pen tips, electrical contacts",
     "and instrument pivots. Its oxide is toxic."},
    {"Iridium is a very hard, brittle metal of the platinum",  //  76  Ir
     "group and the most corrosion-resistant. It is used in",
     "spark plugs, crucibles and pen tips, and with platinum",
     "in the old standard meter bar."},
    {"Platinum is a dense, silvery-white precious",  //  77  Pt
     "metal that resists corrosion. It is used in",
     "jewelry, laboratory ware, electrical contacts",
     "and electrodes, and as a catalyst in converters."},
    {"Gold is a soft, yellow precious metal known since",  //  78  Au
     "ancient times. It is the most malleable and",
     "ductile metal and does not tarnish. It is used in",
     "jewelry, coins, electronics and dentistry."},
    {"Mercury is a heavy, silvery metal, the only",  //  79  Hg
     "metal that is liquid at room temperature. It is",
     "used in thermometers, barometers, switches and",
     "lamps. Mercury and its compounds are poisonous."},
    {"Thallium is a soft, gray metal resembling lead, found in",  //  80  Tl
     "1861 from a green line in its spectrum. It and its compounds",
     "are very toxic and have been used in rat and ant poisons.",
     " "},
    {"Lead is a soft, heavy, bluish-gray metal known",  //  81  Pb
     "since ancient times. It is used in car batteries,",
     "radiation shielding, cable sheathing and solder.",
     "Lead and its compounds are poisonous."},
    {"Bismuth is a brittle, pinkish-white metal. Its",  //  82  Bi
     "alloys melt at low temperatures and are used in",
     "fire sprinklers and fuses. Bismuth compounds",
     "are used in cosmetics and stomach remedies."},
    {"Polonium is a rare, highly radioactive metal",  //  83  Po
     "found in uranium ore by Marie and Pierre Curie",
     "in 1898 and named after Poland. It is used to",
     "remove static electricity and as a heat source."},
    {"Astatine is a radioactive halogen and one of",  //  84  At
     "the rarest elements in nature. It was first",
     "made in 1940 by bombarding bismuth with alpha",
     "particles. Its isotopes last hours at most."},
    {"Radon is a heavy, colorless, radioactive noble gas formed",  //  85  Rn
     "by the decay of radium. It seeps from rocks and soils and",
     "can collect in houses, where it is a health hazard.",
     " "},
    {"Francium is a highly radioactive alkali metal found in 1939,",  //  86  Fr
     "the last element found in nature. Its longest-lived isotope",
     "has a half-life of only 22 minutes, so it has no uses.",
     " "},
    {"Radium is a radioactive metal that glows faintly in the",  //  87  Ra
     "dark. It was found by the Curies in 1898 in pitchblende.",
     "It was used in luminous paint and to treat cancer.",
     " "},
    {"Actinium is a radioactive metal that glows pale blue in the",  //  88  Ac
     "dark, found in uranium ore in 1899. It gives its name to the",
     "actinides. With beryllium it is a source of neutrons.",
     " "},
    {"Thorium is a weakly radioactive metal found in monazite",  //  89  Th
     "sand. It is not itself a fuel, but in a reactor it can be",
     "bred into uranium-233, which is. Its oxide is used in gas",
     "lamp mantles and in tungsten welding electrodes."},
    {"Protactinium is a rare, radioactive metal",  //  90  Pa
     "found in uranium ore. Its name means parent of",
     "actinium, into which it decays. It is highly",
     "toxic and has no uses outside research."},
    {"Uranium is a dense, weakly radioactive metal",  //  91  U
     "found in pitchblende. Uranium-235 can sustain a",
     "chain reaction and is used as fuel in nuclear",
     "power plants and in nuclear weapons."},
    {"Neptunium was the first element heavier than uranium to be",  //  92  Np
     "made, in 1940. It is radioactive and forms in small amounts",
     "in nuclear reactors. It is used in neutron detectors.",
     " "},
    {"Plutonium is a radioactive metal made from",  //  93  Pu
     "uranium in nuclear reactors. Plutonium-239",
     "is used in nuclear weapons and reactor fuel,",
     "and plutonium-238 powers space probes."},
    {"Americium is a radioactive metal made in nuclear reactors,",  //  94  Am
     "first produced in 1944. Tiny amounts of americium-241 are",
     "used in household smoke detectors and in thickness gauges.",
     " "},
    {"Curium is a radioactive metal named after Marie and Pierre",  //  95  Cm
     "Curie, first made in 1944. It gives off much heat. As the",
     "alpha source of instruments on landers and rovers, it has",
     "helped to analyze rocks on the Moon and Mars."},
    {"Berkelium is a radioactive metal first made in 1949 by",  //  96  Bk
     "bombarding americium with alpha particles, and named after",
     "Berkeley, California. Only tiny amounts have ever been made.",
     " "},
    {"Californium is a radioactive metal first made",  //  97  Cf
     "in 1950. Californium-252 is a strong neutron",
     "source, used to start reactors, to find oil",
     "and gold, and in neutron radiography."},
    {"Einsteinium is a radioactive metal first found in the",  //  98  Es
     "debris of the first hydrogen bomb test, in 1952, and",
     "named after Albert Einstein. It is used only in research.",
     " "},
    {"Fermium is a radioactive metal found in the debris of the",  //  99  Fm
     "first hydrogen bomb test and named after Enrico Fermi. Only",
     "very small amounts of it have been made. It has no uses.",
     " "},
    {"Mendelevium is a radioactive element first made in 1955 by",  // 100  Md
     "bombarding einsteinium with alpha particles. It is named",
     "after Dmitri Mendeleev, who drew up the periodic table.",
     " "},
    {"Nobelium is a radioactive element named after Alfred",  // 101  No
     "Nobel. Its discovery was claimed by several laboratories",
     "from 1957 on. Only a few atoms of it have ever been made.",
     " "},
    {"Lawrencium is a radioactive element first made",  // 102  Lr
     "in 1961 by bombarding californium with boron.",
     "It is named after Ernest Lawrence, inventor of",
     "the cyclotron, and is the last actinide."},
    {"Rutherfordium is a radioactive element first",  // 103  Rf
     "reported in 1964 at Dubna and later at",
     "Berkeley. It is named after Ernest Rutherford.",
     "Only a few atoms of it have ever been made."},
    {" ",  // 104  Db
     "No",
     "Info",
     "Yet"},
    {" ",  // 105  Sg
     "No",
     "Info",
     "Yet"},
    {" ",  // 106  Bh
     "No",
     "Info",
     "Yet"},
    {" ",  // 107  Hs
     "No",
     "Info",
     "Yet"},
    {" ",  // 108  Mt
     "No",
     "Info",
     "Yet"},
    {" ",  // 109  Uun
     "No",
     "Info",
     "Yet"},
    {" ",  // 110  Uuu
     "No",
     "Info",
     "Yet"},
    {" ",  // 111  Uub
     "No",
     "Info",
     "Yet"},
};
static_assert(std::size(DescriptionLines) == ElementCount);
