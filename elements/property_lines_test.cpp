// FormatPropertyLine: both forms of every code, the panel padding, and the codes out of range.
#include "elements/elements.h"

#include "elements/element_tables.h"
#include "state/state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Formats for one element as the panel routine would: classify first, then format.
class PropertyLines : public ::testing::Test {
protected:
    // Line() overwrites the global CurrentElement, so its value is kept here and put back after
    // each test, even one whose expectations failed.
    void SetUp() override { saved = CurrentElement; }
    void TearDown() override {
        CurrentElement = saved;
        // Restoring the index alone would leave the classification of the last element formatted,
        // so it is derived again from the restored index.
        ClassifyElement(CurrentElement);
    }

    // Sets the current element and its classification together, so each call is independent of the
    // one before. The result is copied into a std::string up to the first NUL, before the local
    // buffer goes away.
    std::string Line(int element, int code, int form) {
        CurrentElement = static_cast<int16_t>(element);
        ClassifyElement(element);
        char buffer[80];
        // The fill holds no terminator, so an empty result proves that FormatPropertyLine wrote
        // one itself.
        std::memset(buffer, 'X', sizeof buffer);  // stale text from an earlier line
        FormatPropertyLine(code, form, buffer);
        return buffer;
    }

    int16_t saved = 0;
};

struct Case {
    // Zero-based table index, one less than the atomic number: 79 is mercury, 111 is element 112.
    int element;
    int code;
    int form;
    // Not owned: the panel rows point into std::string objects that must outlive the array.
    const char *expected;
};

const std::string Blanks35(35, ' ');

}  // namespace

TEST_F(PropertyLines, KnownLines) {
    // The label takes 15 characters and "%s" two, which leaves 18 blanks to reach 35.
    const std::string panelNumber = "ATOMIC NUMBER: 1" + std::string(18, ' ');
    const std::string panelUse = "TYPICAL USE: Vulcanization of Rubber" + std::string(20, ' ');
    // Literals are split after \xF8 and \xF1 because a hex escape takes in every hex digit that
    // follows; "\xF8C" would be read as one oversized escape. A value of "---" still gets its
    // unit, as in the density of element 112.
    const Case cases[] = {
        {0, 2, PlainForm, "ATOMIC WEIGHT: 1.0079"},
        {0, 3, PlainForm, "MELTING POINT: -259.20 \xF8" "C"},
        {0, 4, PlainForm, "BOILING POINT: -252.70 \xF8" "C"},
        {0, 5, PlainForm, "DENSITY: 0.07 g/ml"},
        {0, 8, PlainForm, "SPECIFIC HEAT: 3.450 cal/g/\xF8" "C"},
        {0, 11, PlainForm, "FAMILY: Alkali Metals"},
        {0, 14, PlainForm, "ELECT. CONDUCTANCE: ---"},
        {5, 2, PlainForm, "ATOMIC WEIGHT: 12.0110"},
        {5, 7, PlainForm, "OXIDATION STATES: [\xF1" "4] 2"},
        {79, 2, PlainForm, "ATOMIC WEIGHT: 200.5900"},
        {79, 6, PlainForm, "e-CONFIG: [Xe] 4f14 5d10 6s2"},
        {79, 10, PlainForm, "NATURAL STATE: Liquid"},
        {79, 12, PlainForm, "CRYSTAL STRUCT: Rhombohedral"},
        {79, 13, PlainForm, "ACID/BASE PROP: Base"},
        {79, 9, PlainForm, "ELECTRONEGATIVITY: 1.9"},
        {79, 16, PlainForm, "DATE DISCOVERED: Prehistoric"},
        {79, 15, PlainForm, "DISCOVERED BY: Known to Ancients"},
        {111, 1, PlainForm, "ATOMIC NUMBER: 112"},
        {111, 2, PlainForm, "ATOMIC WEIGHT: 277.0000"},
        {111, 5, PlainForm, "DENSITY: --- g/ml"},
        {111, 3, PlainForm, "MELTING POINT: --- \xF8" "C"},
        {111, 12, PlainForm, "CRYSTAL STRUCT: ---"},
        {111, 17, PlainForm, "TYPICAL USE: None"},
        {0, 1, PanelForm, panelNumber.c_str()},
        {51, 17, PanelForm, panelUse.c_str()},
        {0, 0, PanelForm, Blanks35.c_str()},
        {0, -1, PanelForm, Blanks35.c_str()},
        {0, 0, PlainForm, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Line(c.element, c.code, c.form), c.expected)
            << "element " << c.element << ", code " << c.code << ", form " << c.form;
    }
    // These two check the expected strings themselves: 33 + 1 for "1" and 33 + 23 for the use
    // text.
    EXPECT_EQ(panelNumber.size(), 34u);
    EXPECT_EQ(panelUse.size(), 56u);
}

// The panel line is the plain line padded so that its format is 35 characters wide; both stay
// within the buffers the callers size for them, for every element and code.
TEST_F(PropertyLines, PanelFormPadsThePlainLineAndBothFitTheirBuffers) {
    // Trailing blanks by code: 35 less the label, the conversion and the unit. Code 8 has 15 + 2 +
    // 9 = 26, so 9 remain; code 0 has no text and is all padding.
    const int blanks[18] = {35, 18, 16, 15, 15, 19, 23, 15, 9, 14, 18, 25, 17, 17, 13, 18, 16, 20};
    size_t longestPanel = 0;
    size_t longestPlain = 0;
    for (int element = 0; element < ElementCount; ++element) {
        for (int code = 0; code <= 17; ++code) {
            const std::string plain = Line(element, code, PlainForm);
            const std::string panel = Line(element, code, PanelForm);
            EXPECT_EQ(panel, plain + std::string(blanks[code], ' '))
                << ElementSymbol[element] << " code " << code;
            longestPlain = std::max(longestPlain, plain.size());
            longestPanel = std::max(longestPanel, panel.size());
        }
    }
    // Equality, not an upper bound: the sizes must be the longest line plus its NUL, so a table
    // edit that changes the longest text has to change the constant too.
    EXPECT_EQ(longestPlain, size_t(PlainLineSize - 1));
    EXPECT_EQ(longestPanel, size_t(PanelLineSize - 1));
}

// The format is 35 wide with "%s" counted as two, so a panel line is 33 plus the value's length.
TEST_F(PropertyLines, PanelLineLengthIsThirtyThreePlusTheValue) {
    // Indexed by code. Null marks values with no text table to measure here: the weight (2) and
    // the class lines (10 to 13); code 0 is never reached.
    const char *const *tables[18] = {nullptr, AtomicNumberText, nullptr, MeltingPoint,
                                     BoilingPoint, Density, ElectronConfig, OxidationStates,
                                     SpecificHeat, Electronegativity, nullptr, nullptr,
                                     nullptr, nullptr, ElectricalConductance, Discoverer,
                                     DateDiscovered, TypicalUse};
    for (int element = 0; element < ElementCount; ++element) {
        for (int code = 1; code <= 17; ++code) {
            if (tables[code] == nullptr) continue;
            const size_t value = std::strlen(tables[code][element]);
            // Units are already counted in the 35: carbon's melting point "3727.00" gives 33 + 7 =
            // 40, which is 15 + 7 + 3 + 15 blanks.
            EXPECT_EQ(Line(element, code, PanelForm).size(), 33 + value)
                << ElementSymbol[element] << " code " << code;
        }
    }
}

// Codes a cancelled pick list or a hand-edited settings file can leave: the line is blank, never
// whatever the buffer held before.
TEST_F(PropertyLines, CodesOutsideTheTableGiveTheBlankLine) {
    // 18 is the first code past the table; -32768 and 32767 are the 16-bit limits.
    for (int code : {-1, -2, -32768, 18, 19, 100, 32767}) {
        EXPECT_EQ(Line(0, code, PlainForm), "") << "code " << code;
        // KnownLines already checks the panel form of -1.
        if (code != -1) {
            EXPECT_EQ(Line(0, code, PanelForm), Blanks35) << "code " << code;
        }
    }
}

// Codes 10 to 13 depend on ClassifyElement, so technetium (42) followed by oxygen (7) also shows
// that nothing of the first classification lingers.
TEST_F(PropertyLines, ClassLinesFollowTheSlots) {
    EXPECT_EQ(Line(42, 10, PlainForm), "NATURAL STATE: Synthetic");
    EXPECT_EQ(Line(42, 12, PlainForm), "CRYSTAL STRUCT: ---");
    EXPECT_EQ(Line(42, 13, PlainForm), "ACID/BASE PROP: Strong Acid");
    EXPECT_EQ(Line(7, 11, PlainForm), "FAMILY: Nonmetals");
    EXPECT_EQ(Line(7, 12, PlainForm), "CRYSTAL STRUCT: Cubic");
    EXPECT_EQ(Line(7, 13, PlainForm), "ACID/BASE PROP: Base");
}
