// Element classification: family, natural state (at 30 deg C), crystal structure and acid/base
// class of an element, derived from fixed membership sets, and the four slots that hold them
// for the element under the cursor.
#include "elements/elements.h"

#include "elements/element_tables.h"

#include <cstdint>

namespace {

// One class of a classification: its text and the ElementIndex values that belong to it.
struct ClassRow {
    const char *text;
    const int16_t *members;
    int count;
};

template <int N>
constexpr ClassRow Row(const char *text, const int16_t (&members)[N]) {
    return {text, members, N};
}

constexpr char AlkaliMetals[] = "Alkali Metals";
constexpr char Gaseous[] = "Gaseous";
constexpr char Hexagonal[] = "Hexagonal";
constexpr char Amphoteric[] = "Amphoteric";

// Family: the rows in the order they are tested; "Transition Metals" for all others.
constexpr int16_t AlkaliMetalSet[] = {0, 2, 10, 18, 36, 54, 86};
constexpr int16_t AlkaliEarthSet[] = {3, 11, 19, 37, 55, 87};
constexpr int16_t NobleGasSet[] = {1, 9, 17, 35, 53, 85};
constexpr int16_t HalogenSet[] = {8, 16, 34, 52, 84};
constexpr int16_t NonmetalSet[] = {4, 5, 6, 7, 13, 14, 15, 32, 33, 51};
constexpr int16_t OtherMetalSet[] = {12, 30, 31, 48, 49, 50, 80, 81, 82, 83};
constexpr int16_t RareEarthSet[] = {57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
                                    89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102};
const ClassRow FamilyRows[] = {
    Row(AlkaliMetals, AlkaliMetalSet),
    Row("Alkali Earths", AlkaliEarthSet),
    Row("Noble Gases", NobleGasSet),
    Row("Halogens", HalogenSet),
    Row("Nonmetals", NonmetalSet),
    Row("Other Metals", OtherMetalSet),
    Row("Rare Earths", RareEarthSet),
};
constexpr char DefaultFamily[] = "Transition Metals";

// Natural state; "Solid" for all others.
constexpr int16_t LiquidSet[] = {30, 34, 54, 79, 86};
constexpr int16_t GaseousSet[] = {0, 1, 6, 7, 8, 9, 16, 17, 35, 53, 85};
constexpr int16_t SyntheticSet[] = {42, 60, 92, 93, 94, 95, 96, 97, 98, 99, 100,
                                    101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
const ClassRow NaturalStateRows[] = {
    Row("Liquid", LiquidSet),
    Row(Gaseous, GaseousSet),
    Row("Synthetic", SyntheticSet),
};
constexpr char DefaultNaturalState[] = "Solid";

// Crystal structure; the missing-value marker is a class of its own, "Hexagonal" for all others.
constexpr int16_t FaceCenteredSet[] = {9, 12, 17, 19, 27, 28, 35, 37, 44, 45,
                                       46, 53, 57, 69, 76, 77, 78, 81, 85, 89};
constexpr int16_t BodyCenteredSet[] = {2, 10, 18, 22, 23, 25, 36, 40, 41, 54, 55, 62, 72, 73, 86};
constexpr int16_t DiamondSet[] = {13, 31};
constexpr int16_t CubicSet[] = {7, 14, 24};
constexpr int16_t MonolithicSet[] = {83};
constexpr int16_t RhombohedralSet[] = {32, 50, 61, 79, 82};
constexpr int16_t TetragonalSet[] = {16, 48, 49};
constexpr int16_t OrthorhombicSet[] = {15, 30, 34, 52, 91};
constexpr int16_t UnknownStructureSet[] = {8, 42, 84, 87, 88, 90, 92, 93, 94, 95, 96, 97, 98,
                                           99, 100, 101, 102, 103, 104, 105, 106, 107, 108,
                                           109, 110, 111};
const ClassRow CrystalStructureRows[] = {
    Row("Face Centered Cubic", FaceCenteredSet),
    Row("Body Centered Cubic", BodyCenteredSet),
    Row("Diamond", DiamondSet),
    Row("Cubic", CubicSet),
    Row("Monolithic", MonolithicSet),
    Row("Rhombohedral", RhombohedralSet),
    Row("Tetragonal", TetragonalSet),
    Row("Orthorhombic", OrthorhombicSet),
    Row(MissingValueMarker, UnknownStructureSet),
};

// Acid/base properties; the missing-value marker for the heaviest, "Base" for all others.
constexpr int16_t AmphotericSet[] = {0, 3, 12, 13, 21, 22, 25, 26, 29, 30, 31, 39,
                                     44, 46, 48, 49, 71, 78, 81, 83, 91, 92, 93};
constexpr int16_t AcidSet[] = {4, 5, 14, 32, 40, 43, 50, 51, 72, 73, 74, 75, 82};
constexpr int16_t StrongAcidSet[] = {6, 15, 16, 23, 24, 33, 34, 41, 42, 52};
constexpr int16_t StrongBaseSet[] = {2, 10, 11, 18, 19, 36, 37, 54, 55, 56, 86, 87};
constexpr int16_t NeutralSet[] = {1, 8, 9, 17, 35, 53, 84, 85, 88};
constexpr int16_t UnknownAcidBaseSet[] = {94, 95, 96, 97, 98, 99, 100, 101, 102,
                                          103, 104, 105, 106, 107, 108, 109, 110, 111};
const ClassRow AcidBaseRows[] = {
    Row(Amphoteric, AmphotericSet),
    Row("Acid", AcidSet),
    Row("Strong Acid", StrongAcidSet),
    Row("Strong Base", StrongBaseSet),
    Row("Neutral", NeutralSet),
    Row(MissingValueMarker, UnknownAcidBaseSet),
};
constexpr char DefaultAcidBase[] = "Base";

bool IsMember(const ClassRow &row, int element) {
    for (int i = 0; i < row.count; ++i) {
        if (row.members[i] == element) return true;
    }
    return false;
}

// The first row whose set holds the element, else the default class.
template <int N>
const char *Classify(const ClassRow (&rows)[N], const char *fallback, int element) {
    for (const ClassRow &row : rows) {
        if (IsMember(row, element)) return row.text;
    }
    return fallback;
}

}  // namespace

// The slots start with hydrogen's classes, so they describe CurrentElement (0) even before the
// first classification.
const char *CurrentFamily = AlkaliMetals;
const char *CurrentNaturalState = Gaseous;
const char *CurrentCrystalStructure = Hexagonal;
const char *CurrentAcidBase = Amphoteric;

void ClassifyElement(int element) {
    CurrentFamily = Classify(FamilyRows, DefaultFamily, element);
    CurrentNaturalState = Classify(NaturalStateRows, DefaultNaturalState, element);
    CurrentCrystalStructure = Classify(CrystalStructureRows, Hexagonal, element);
    CurrentAcidBase = Classify(AcidBaseRows, DefaultAcidBase, element);
}
