// The screen as the terminal shows it: converted by libchafa to sixels, kitty images or
// characters, and sent only where it changed since the last showing.
#pragma once

#include <string>

#include "platform/term/layout.h"

void PictureSetUp(const TermLayout &layout);      // a new layout: all is sent at the next show
void PictureShow(ScreenBits screen, std::string &out);  // appends what brings the terminal up to date
void PictureClose();
