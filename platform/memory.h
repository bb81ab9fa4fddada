// The platform's one memory budget: every allocation of the platform goes through here, and one
// past the budget ends the program through PalMemFail.
#pragma once

#include <cstddef>

// Generous next to what the program needs (well under 100 KiB), so that even a huge hand-made
// KIV.CFG still loads.
constexpr std::size_t PalDefaultBudget = 4 * 1024 * 1024;

void *PalAlloc(std::size_t size);      // never returns null
void PalFree(void *block);             // null is allowed
char *PalStrDup(const char *text);     // a budgeted copy of the text

void PalSetBudget(std::size_t bytes);  // the front end's choice, before the program starts
std::size_t PalMemoryInUse();
