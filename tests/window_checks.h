// Checks shared by the tests of the modal windows, through kiv-headless.
#pragma once

#include <string>
#include <vector>

#include "tests/headless_run.h"

// Opens a window with `open` (after the keys of `before`), closes it with each of `closers`, and
// checks for each: the screen is back bit for bit, the key is consumed (the main screen's next
// pass follows at once, with the cursor box `cursor`), and nothing else opened or was saved.
void ExpectEveryKeyOnlyCloses(const std::string &before, const std::string &open,
                              const std::vector<std::string> &closers, const std::string &cursor,
                              const HeadlessOptions &options = {});

// The OpenWindow line's window and its shadow (6 pixels to the right) stand on the screen.
void ExpectWindowFitsTheScreen(const std::string &openWindowLine);
