// The screen's two colours wherever a front end shows them in colour (kiv's window, kiv-term's
// pictures; the page's web_glue.js has the same two): dark green-grey ink on light grey-green
// paper, as on a reflective LCD. 0xRRGGBB.
#pragma once

#include <cstdint>

constexpr uint32_t InkRgb = 0x1E2A1E, PaperRgb = 0xC9D3B6;
