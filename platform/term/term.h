// The terminal front end's choices from its command line.
#pragma once

#include "platform/term/layout.h"

constexpr int TermAuto = -1;

struct TermOptions {
    int mode = TermAuto;  // a TermMode, or TermAuto: the best the terminal answers for
};

void TermSetOptions(const TermOptions &options);  // before the program starts
