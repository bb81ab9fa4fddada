// The element database: constant parallel tables indexed by ElementIndex (atomic number - 1).
#pragma once

#include <cstdint>

constexpr int ElementCount = 112;
extern const char MissingValueMarker[];  // "---"

extern const char *const AtomicNumberText[];       // "1" .. "112"
extern const char *const ElementName[];            // "Hydrogen" .. "Ununbium"
extern const char *const ElementSymbol[];          // "H" .. "Uub"
extern const float AtomicWeight[];                 // relative atomic mass
extern const char *const MeltingPoint[];           // deg C, two decimals, or "---"
extern const char *const BoilingPoint[];           // deg C, two decimals, or "---"
extern const char *const Density[];                // g/ml, two decimals, or "---"
extern const char *const ElectronConfig[];         // "[Ne] 3s1"
extern const char *const OxidationStates[];        // "[2] 1", 0xF1 for plus-minus, or "---"
extern const char *const SpecificHeat[];           // cal/g/deg C, three decimals, or "---"
extern const char *const Electronegativity[];      // Pauling, one decimal, or "---"
extern const char *const ElectricalConductance[];  // "0.108", "1e-12", or "---"
extern const char *const Discoverer[];
extern const char *const DateDiscovered[];         // "1766" or "Prehistoric"
extern const char *const TypicalUse[];
extern const char *const DescriptionLines[][4];    // four lines of 1 to 60 characters
