// Property lines: one property of CurrentElement as a line of text, in the padded panel form or
// the plain form the windows centre by its width.
#include "elements/elements.h"

#include "elements/element_tables.h"
#include "state/state.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr int BlankCode = 0;
constexpr int WeightCode = 2;
constexpr int LastPropertyCode = 17;
constexpr int PanelLineWidth = 35;  // every panel format is this wide before its value goes in

// How a PropertyCode is written: the plain format, the blanks the panel form adds, and where its
// text value comes from (an element table or a classification slot; the weight is a float).
struct PropertyFormat {
    const char *format;
    int panelBlanks;
    const char *const *table;
    const char *const *slot;
};

// The degree sign is byte 0xF8 of the palmtop's character set.
const PropertyFormat PropertyFormats[] = {
    {nullptr, PanelLineWidth, nullptr, nullptr},                           //  0  blank line
    {"ATOMIC NUMBER: %s", 18, AtomicNumberText, nullptr},                  //  1
    {"ATOMIC WEIGHT: %.4f", 16, nullptr, nullptr},                         //  2
    {"MELTING POINT: %s \xF8" "C", 15, MeltingPoint, nullptr},             //  3
    {"BOILING POINT: %s \xF8" "C", 15, BoilingPoint, nullptr},             //  4
    {"DENSITY: %s g/ml", 19, Density, nullptr},                            //  5
    {"e-CONFIG: %s", 23, ElectronConfig, nullptr},                         //  6
    {"OXIDATION STATES: %s", 15, OxidationStates, nullptr},                //  7
    {"SPECIFIC HEAT: %s cal/g/\xF8" "C", 9, SpecificHeat, nullptr},        //  8
    {"ELECTRONEGATIVITY: %s", 14, Electronegativity, nullptr},             //  9
    {"NATURAL STATE: %s", 18, nullptr, &CurrentNaturalState},              // 10
    {"FAMILY: %s", 25, nullptr, &CurrentFamily},                           // 11
    {"CRYSTAL STRUCT: %s", 17, nullptr, &CurrentCrystalStructure},         // 12
    {"ACID/BASE PROP: %s", 17, nullptr, &CurrentAcidBase},                 // 13
    {"ELECT. CONDUCTANCE: %s", 13, ElectricalConductance, nullptr},        // 14
    {"DISCOVERED BY: %s", 18, Discoverer, nullptr},                        // 15
    {"DATE DISCOVERED: %s", 16, DateDiscovered, nullptr},                  // 16
    {"TYPICAL USE: %s", 20, TypicalUse, nullptr},                          // 17
};
static_assert(std::size(PropertyFormats) == LastPropertyCode + 1);

// Writes the plain line of the code for CurrentElement; returns its length.
int WritePlainLine(int code, char *destination, int size) {
    const PropertyFormat &row = PropertyFormats[code];
    int written = 0;
    if (code == BlankCode) {
        destination[0] = '\0';
    } else if (code == WeightCode) {
        const double weight = AtomicWeight[CurrentElement];  // widened from single precision
        written = std::snprintf(destination, size, row.format, weight);
    } else if (row.table != nullptr) {
        written = std::snprintf(destination, size, row.format, row.table[CurrentElement]);
    } else {
        written = std::snprintf(destination, size, row.format, *row.slot);
    }
    return written < size ? written : size - 1;
}

}  // namespace

// Codes outside 1..17 (0, the -1 of a cancelled pick list, or anything a hand-edited settings
// file holds) all give the blank line: 35 blanks in the panel, the empty text in a window. Leaving
// the destination as it was would show a stale line from an earlier element.
void FormatPropertyLine(int code, int form, char *destination) {
    if (code < BlankCode || code > LastPropertyCode) code = BlankCode;
    if (form != PanelForm) {
        WritePlainLine(code, destination, PlainLineSize);
        return;
    }
    int length = WritePlainLine(code, destination, PanelLineSize);
    int blanks = PropertyFormats[code].panelBlanks;
    if (length + blanks > PanelLineSize - 1) blanks = PanelLineSize - 1 - length;
    std::memset(destination + length, ' ', blanks);
    destination[length + blanks] = '\0';
}
