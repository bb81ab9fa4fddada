// Helpers of the tests that drive the platform in their own process, through the headless
// backend, with key scripts instead of a keyboard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Plays the key script ("@shot NAME" included) at the next waits; the screenshots go to one
// folder of the test binary's own, removed when the tests end.
void PlayKeys(const std::string &script);
// Whether the screenshot NAME the script took has ink at the pixel.
bool PlayedShotInk(const std::string &name, int x, int y);

std::vector<uint8_t> ScreenNow();  // the screen's bytes as they stand
void StripedScreen();              // a cleared screen with every second row in ink
