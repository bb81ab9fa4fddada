// What a front end supplies to the platform, chosen at link time: kiv (a window), kiv-term (a
// terminal), kiv-headless (a key script) or the web page. The platform shows the screen only at
// its waits.
#pragma once

#include <cstdint>

#include "platform/pal.h"

using ScreenBits = const uint8_t (*)[ScreenRowBytes];  // ScreenHeight rows, MSB leftmost, 1 = ink

bool BackendOpen();                        // false: GraphicsStart(1) returns 0
void BackendClose();
uint16_t BackendWaitKey(ScreenBits screen);  // show the screen, then sleep until a key
void BackendDelay(ScreenBits screen, int milliseconds);  // show the screen, sleep (whole ticks)

// Set by a front end that keeps the settings file elsewhere too (the web page, in the browser's
// storage): called after every save that reached the file. Null: nothing to tell.
extern void (*BackendSettingsSaved)();
