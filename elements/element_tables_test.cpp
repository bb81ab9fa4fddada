// The element tables against the rules of their text forms, over all 112 elements: lengths,
// patterns, where the missing-value marker may stand, the known rows and the descriptions.
#include "elements/element_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace {

struct TextTable {
    const char *name;
    const char *const *entries;
    size_t longest;
    bool missingAllowed;
    const char *pattern;  // the whole text must match, unless it is the missing-value marker
};

const TextTable TextTables[] = {
    {"AtomicNumberText", AtomicNumberText, 3, false, "[1-9][0-9]*"},
    {"ElementName", ElementName, 13, false, "[A-Z][a-z]{2,12}"},
    {"ElementSymbol", ElementSymbol, 3, false, "[A-Z][a-z]{0,2}"},
    {"MeltingPoint", MeltingPoint, 7, true, "-?[0-9]+\\.[0-9]{2}"},
    {"BoilingPoint", BoilingPoint, 7, true, "-?[0-9]+\\.[0-9]{2}"},
    {"Density", Density, 5, true, "[0-9]+\\.[0-9]{2}"},
    {"ElectronConfig", ElectronConfig, 22, false,
     "(\\[(He|Ne|Ar|Kr|Xe|Rn)\\] )?[1-7][spdf][0-9]+( [1-7][spdf][0-9]+)*"},
    {"OxidationStates", OxidationStates, 12, true,
     "(\\[?(-|\xF1)?[0-9]\\]?)( \\[?(-|\xF1)?[0-9]\\]?)*"},
    {"SpecificHeat", SpecificHeat, 6, true, "[0-9]\\.[0-9]{3,4}"},
    {"Electronegativity", Electronegativity, 3, true, "[0-9]\\.[0-9]"},
    {"ElectricalConductance", ElectricalConductance, 6, true,
     "[0-9]\\.[0-9]{3,4}|[1-9][0-9]?e-[1-9][0-9]?"},
    {"Discoverer", Discoverer, 20, false, "[A-Za-z][A-Za-z .'&-]*[A-Za-z.]"},
    {"DateDiscovered", DateDiscovered, 11, false, "1[0-9]{3}|Prehistoric"},
    {"TypicalUse", TypicalUse, 23, false, "[A-Z][A-Za-z '-]*[a-z]"},
};

std::string Where(const TextTable &table, int element) {
    return std::string(table.name) + "[" + std::to_string(element) + "] (" +
           ElementSymbol[element] + ") = \"" + table.entries[element] + "\"";
}

double Number(const char *text) { return std::strtod(text, nullptr); }

}  // namespace

TEST(ElementTables, EveryTextHasItsFormLengthAndMarkerRule) {
    for (const TextTable &table : TextTables) {
        const std::regex form(table.pattern);
        for (int i = 0; i < ElementCount; ++i) {
            const char *text = table.entries[i];
            ASSERT_NE(text, nullptr) << table.name << "[" << i << "]";
            EXPECT_GT(std::strlen(text), 0u) << Where(table, i);
            EXPECT_LE(std::strlen(text), table.longest) << Where(table, i);
            if (std::strcmp(text, MissingValueMarker) == 0) {
                EXPECT_TRUE(table.missingAllowed) << Where(table, i);
                continue;
            }
            EXPECT_TRUE(std::regex_match(text, form)) << Where(table, i);
        }
    }
}

TEST(ElementTables, OnlyOxidationStatesUsePlusMinusAndTheRestIsPlainAscii) {
    for (const TextTable &table : TextTables) {
        for (int i = 0; i < ElementCount; ++i) {
            for (const char *c = table.entries[i]; *c != '\0'; ++c) {
                const auto byte = static_cast<unsigned char>(*c);
                const bool plusMinus = byte == 0xF1 && table.entries == OxidationStates;
                EXPECT_TRUE((byte >= 0x20 && byte < 0x7F) || plusMinus) << Where(table, i);
            }
        }
    }
}

TEST(ElementTables, IdentityTablesFollowTheAtomicNumber) {
    EXPECT_STREQ(MissingValueMarker, "---");
    for (int i = 0; i < ElementCount; ++i) {
        EXPECT_EQ(AtomicNumberText[i], std::to_string(i + 1)) << i;
    }
    EXPECT_STREQ(ElementName[0], "Hydrogen");
    EXPECT_STREQ(ElementSymbol[0], "H");
    EXPECT_STREQ(ElementName[111], "Ununbium");
    EXPECT_STREQ(ElementSymbol[111], "Uub");
    EXPECT_STREQ(ElementName[103], "Rutherfordium");  // the longest name
}

TEST(ElementTables, AtomicWeightsAreWholeExactlyForTheUnstableElements) {
    std::vector<bool> whole(ElementCount, false);
    for (int number : {43, 61, 84, 85, 86, 87, 89}) whole[number - 1] = true;
    for (int number = 94; number <= 112; ++number) whole[number - 1] = true;
    for (int i = 0; i < ElementCount; ++i) {
        const double weight = AtomicWeight[i];
        EXPECT_GE(weight, 1.0079f) << ElementSymbol[i];
        EXPECT_LE(weight, 277.0) << ElementSymbol[i];
        EXPECT_EQ(weight == std::floor(weight), whole[i]) << ElementSymbol[i] << " " << weight;
    }
    EXPECT_EQ(AtomicWeight[0], 1.0079f);
    EXPECT_EQ(double(AtomicWeight[0]), 1.00789999961853027344);
    EXPECT_EQ(AtomicWeight[111], 277.0f);
}

// The values of a plausible table: a unit or column slip shows up as a value out of range.
TEST(ElementTables, NumericValuesLieInTheirRanges) {
    for (int i = 0; i < ElementCount; ++i) {
        if (std::strcmp(Density[i], MissingValueMarker) != 0) {
            EXPECT_GE(Number(Density[i]), 0.07) << ElementSymbol[i];
            EXPECT_LE(Number(Density[i]), 41.0) << ElementSymbol[i];
        }
        if (std::strcmp(Electronegativity[i], MissingValueMarker) != 0) {
            EXPECT_GE(Number(Electronegativity[i]), 0.7) << ElementSymbol[i];
            EXPECT_LE(Number(Electronegativity[i]), 4.0) << ElementSymbol[i];
        }
        if (std::strcmp(SpecificHeat[i], MissingValueMarker) != 0) {
            EXPECT_LE(Number(SpecificHeat[i]), 3.45) << ElementSymbol[i];
        }
        if (std::strcmp(MeltingPoint[i], MissingValueMarker) != 0) {
            EXPECT_GE(Number(MeltingPoint[i]), -273.15) << ElementSymbol[i];
            EXPECT_LE(Number(MeltingPoint[i]), 3727.0) << ElementSymbol[i];
        }
        if (std::strcmp(BoilingPoint[i], MissingValueMarker) != 0) {
            EXPECT_GE(Number(BoilingPoint[i]), -273.15) << ElementSymbol[i];
            EXPECT_LE(Number(BoilingPoint[i]), 5930.0) << ElementSymbol[i];
        }
        const bool bothKnown = std::strcmp(MeltingPoint[i], MissingValueMarker) != 0 &&
                               std::strcmp(BoilingPoint[i], MissingValueMarker) != 0;
        const bool sublimes = i == 32;  // arsenic sublimes below its melting point under pressure
        if (bothKnown && !sublimes) {
            EXPECT_LT(Number(MeltingPoint[i]), Number(BoilingPoint[i])) << ElementSymbol[i];
        }
        if (std::strcmp(DateDiscovered[i], "Prehistoric") != 0) {
            EXPECT_GE(std::atoi(DateDiscovered[i]), 1000) << ElementSymbol[i];
            EXPECT_LE(std::atoi(DateDiscovered[i]), 1996) << ElementSymbol[i];
        }
    }
}

TEST(ElementTables, SpecificHeatHasThreeDecimalsBarOneEntry) {
    int fourDecimals = 0;
    for (int i = 0; i < ElementCount; ++i) {
        if (std::strlen(SpecificHeat[i]) == 6) ++fourDecimals;
    }
    EXPECT_LE(fourDecimals, 1);
}

// The configuration must account for every electron: the core's and the terms' add up to Z.
TEST(ElementTables, ElectronConfigurationsCountTheAtomicNumber) {
    const std::regex core("\\[(He|Ne|Ar|Kr|Xe|Rn)\\] ");
    const std::regex term("[1-7][spdf]([0-9]+)");
    const std::vector<std::pair<std::string, int>> cores = {
        {"He", 2}, {"Ne", 10}, {"Ar", 18}, {"Kr", 36}, {"Xe", 54}, {"Rn", 86}};
    for (int i = 0; i < ElementCount; ++i) {
        std::string text = ElectronConfig[i];
        int electrons = 0;
        std::smatch m;
        if (std::regex_search(text, m, core) && m.position(0) == 0) {
            for (const auto &[symbol, count] : cores) {
                if (m[1] == symbol) electrons = count;
            }
            EXPECT_LT(electrons, i + 1) << ElementSymbol[i] << ": core is not a lighter noble gas";
            EXPECT_GT(i, 9) << ElementSymbol[i] << ": the first two periods are written out";
            text = m.suffix();
        } else {
            EXPECT_LE(i, 9) << ElementSymbol[i] << ": a noble-gas core leads from period 3 on";
        }
        for (std::sregex_iterator it(text.begin(), text.end(), term), end; it != end; ++it) {
            electrons += std::stoi((*it)[1]);
        }
        EXPECT_EQ(electrons, i + 1) << ElementSymbol[i] << " \"" << ElectronConfig[i] << "\"";
    }
}

TEST(ElementTables, OxidationStatesBracketAtMostOneState) {
    for (int i = 0; i < ElementCount; ++i) {
        const std::string text = OxidationStates[i];
        const auto opens = std::count(text.begin(), text.end(), '[');
        const auto closes = std::count(text.begin(), text.end(), ']');
        EXPECT_LE(opens, 1) << ElementSymbol[i] << " \"" << text << "\"";
        EXPECT_EQ(opens, closes) << ElementSymbol[i] << " \"" << text << "\"";
        if (opens == 1) {
            EXPECT_TRUE(std::regex_search(text, std::regex("^\\[[^\\] ]+\\]( |$)")))
                << ElementSymbol[i] << " \"" << text << "\": the common state leads";
        }
    }
}

TEST(ElementTables, TelluriumHasTheLongestTypicalUse) {
    EXPECT_STREQ(TypicalUse[51], "Vulcanization of Rubber");
    for (int i = 0; i < ElementCount; ++i) {
        if (i != 51) {
            EXPECT_LT(std::strlen(TypicalUse[i]), 23u) << ElementSymbol[i];
        }
    }
}

struct KnownValue {
    const char *table;
    const char *const *entries;
    int element;
    const char *text;
};

TEST(ElementTables, TellingRowsHoldTheirValues) {
    const KnownValue known[] = {
        {"MeltingPoint", MeltingPoint, 0, "-259.20"},
        {"MeltingPoint", MeltingPoint, 5, "3727.00"},
        {"MeltingPoint", MeltingPoint, 79, "-38.90"},
        {"BoilingPoint", BoilingPoint, 0, "-252.70"},
        {"BoilingPoint", BoilingPoint, 5, "4830.00"},
        {"BoilingPoint", BoilingPoint, 79, "356.60"},
        {"Density", Density, 0, "0.07"},
        {"Density", Density, 5, "2.26"},
        {"Density", Density, 79, "13.53"},
        {"ElectronConfig", ElectronConfig, 0, "1s1"},
        {"ElectronConfig", ElectronConfig, 5, "1s2 2s2 2p2"},
        {"ElectronConfig", ElectronConfig, 79, "[Xe] 4f14 5d10 6s2"},
        {"ElectronConfig", ElectronConfig, 111, "[Rn] 5f14 6d10 7s2"},
        {"OxidationStates", OxidationStates, 0, "1"},
        {"OxidationStates", OxidationStates, 5, "[\xF1" "4] 2"},
        {"OxidationStates", OxidationStates, 79, "[2] 1"},
        {"SpecificHeat", SpecificHeat, 0, "3.450"},
        {"SpecificHeat", SpecificHeat, 5, "0.165"},
        {"SpecificHeat", SpecificHeat, 79, "0.033"},
        {"Electronegativity", Electronegativity, 0, "2.1"},
        {"Electronegativity", Electronegativity, 5, "2.5"},
        {"Electronegativity", Electronegativity, 79, "1.9"},
        {"ElectricalConductance", ElectricalConductance, 0, "---"},
        {"ElectricalConductance", ElectricalConductance, 5, "0.0007"},
        {"ElectricalConductance", ElectricalConductance, 79, "0.011"},
        {"Discoverer", Discoverer, 5, "Known to Ancients"},
        {"Discoverer", Discoverer, 79, "Known to Ancients"},
        {"DateDiscovered", DateDiscovered, 0, "1766"},
        {"DateDiscovered", DateDiscovered, 5, "Prehistoric"},
        {"DateDiscovered", DateDiscovered, 79, "Prehistoric"},
        {"DateDiscovered", DateDiscovered, 111, "1996"},
        {"TypicalUse", TypicalUse, 0, "Rocket Fuel"},
        {"TypicalUse", TypicalUse, 5, "Pencil Lead"},
        {"TypicalUse", TypicalUse, 79, "Thermometers"},
        {"TypicalUse", TypicalUse, 111, "None"},
    };
    for (const KnownValue &k : known) {
        EXPECT_STREQ(k.entries[k.element], k.text) << k.table << "[" << k.element << "]";
    }
    EXPECT_EQ(std::strpbrk(Discoverer[0], " &"), nullptr) << "one surname: " << Discoverer[0];
    const std::string last = Discoverer[111];
    ASSERT_GT(last.size(), 6u);
    EXPECT_EQ(last.substr(last.size() - 6), " & Co.") << last;
    EXPECT_EQ(last.find(' '), last.size() - 6) << "one surname before \" & Co.\": " << last;
}

TEST(ElementTables, ElementOneHundredTwelveLacksOnlyMeasuredValues) {
    const char *const *missing[] = {MeltingPoint, BoilingPoint, Density, OxidationStates,
                                    SpecificHeat, Electronegativity, ElectricalConductance};
    for (const char *const *table : missing) EXPECT_STREQ(table[111], MissingValueMarker);
    const char *const *present[] = {ElectronConfig, Discoverer, DateDiscovered, TypicalUse};
    for (const char *const *table : present) EXPECT_STRNE(table[111], MissingValueMarker);
}

TEST(DescriptionLines, FourLinesOfOneToSixtyCharactersFilledAtTheEnd) {
    size_t longest = 0;
    for (int i = 0; i < ElementCount; ++i) {
        bool filling = false;
        for (int line = 0; line < 4; ++line) {
            const char *text = DescriptionLines[i][line];
            ASSERT_NE(text, nullptr) << ElementSymbol[i] << " line " << line;
            const size_t length = std::strlen(text);
            EXPECT_GE(length, 1u) << ElementSymbol[i] << " line " << line;
            EXPECT_LE(length, 60u) << ElementSymbol[i] << " line " << line;
            longest = std::max(longest, length);
            if (i >= 104) continue;  // placeholders, below
            const bool blank = std::strcmp(text, " ") == 0;
            EXPECT_FALSE(filling && !blank) << ElementSymbol[i] << ": prose after a filler line";
            EXPECT_FALSE(line == 0 && blank) << ElementSymbol[i] << ": no description";
            filling = filling || blank;
            if (!blank) {
                EXPECT_NE(text[0], ' ') << ElementSymbol[i] << " line " << line;
                EXPECT_NE(text[length - 1], ' ') << ElementSymbol[i] << " line " << line;
            }
            for (const char *c = text; *c != '\0'; ++c) {
                const auto byte = static_cast<unsigned char>(*c);
                EXPECT_TRUE((byte >= 0x20 && byte < 0x7F) || byte == 0xF8)
                    << ElementSymbol[i] << " line " << line;
            }
        }
    }
    EXPECT_EQ(longest, 60u);
}

TEST(DescriptionLines, ElementsWithoutDescriptionCarryThePlaceholder) {
    for (int i = 104; i < ElementCount; ++i) {
        EXPECT_STREQ(DescriptionLines[i][0], " ") << ElementSymbol[i];
        EXPECT_STREQ(DescriptionLines[i][1], "No") << ElementSymbol[i];
        EXPECT_STREQ(DescriptionLines[i][2], "Info") << ElementSymbol[i];
        EXPECT_STREQ(DescriptionLines[i][3], "Yet") << ElementSymbol[i];
    }
}

TEST(DescriptionLines, ExactlyOneLineHasTheDegreeSign) {
    int lines = 0;
    for (int i = 0; i < ElementCount; ++i) {
        for (int line = 0; line < 4; ++line) {
            if (std::strchr(DescriptionLines[i][line], '\xF8') != nullptr) ++lines;
        }
    }
    EXPECT_EQ(lines, 1);
}

// The information window's layout is worked out on hydrogen's lines.
TEST(DescriptionLines, HydrogenLinesHaveTheirLengths) {
    const size_t lengths[4] = {56, 55, 59, 56};
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(std::strlen(DescriptionLines[0][line]), lengths[line]) << "line " << line;
    }
}

// A description is read as running prose: an isotope is one word ("strontium-90"), never split
// over two lines, and a compound is written the same way in every description.
TEST(DescriptionLines, IsotopesAndCompoundsAreWrittenOneWay) {
    std::string names;
    for (int i = 0; i < ElementCount; ++i) {
        if (i > 0) names += '|';
        names += ElementName[i];
    }
    const std::regex looseIsotope("\\b(" + names + ")\\s+[0-9]+m?\\b", std::regex::icase);
    const char *const openForms[] = {"half life", "long lived", "longest lived", "solid state",
                                     "rare earth metal", "dry cell"};
    for (int i = 0; i < ElementCount; ++i) {
        std::string text;
        for (int line = 0; line < 4; ++line) {
            if (line > 0) text += '\n';
            text += DescriptionLines[i][line];
        }
        std::smatch m;
        EXPECT_FALSE(std::regex_search(text, m, looseIsotope))
            << ElementSymbol[i] << ": " << m.str();
        std::string flat = text;
        std::replace(flat.begin(), flat.end(), '\n', ' ');
        std::transform(flat.begin(), flat.end(), flat.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        for (const char *form : openForms) {
            EXPECT_EQ(flat.find(form), std::string::npos) << ElementSymbol[i] << ": " << form;
        }
    }
}
