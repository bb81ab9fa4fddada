// Element classification and property lines, derived from the element tables.
#pragma once

#include <cstdint>

extern const char *CurrentFamily;
extern const char *CurrentNaturalState;
extern const char *CurrentCrystalStructure;
extern const char *CurrentAcidBase;

void ClassifyElement(int element);  // sets the four Current... slots for the element

constexpr int PanelForm = 0;   // padded with blanks to 35 characters, for the panel
constexpr int PlainForm = 1;   // no padding, for the windows
constexpr int PanelLineSize = 57;  // longest panel line and its NUL
constexpr int PlainLineSize = 37;  // longest plain line and its NUL

// Writes the line of the PropertyCode for CurrentElement into the destination.
void FormatPropertyLine(int code, int form, char *destination);
