// The fixed main screen: the frame, the table picture and its captions, drawn once at start-up;
// the cell positions of the cursor; the key-label sets of the main screen and the shared ones.
#include "platform/pal.h"
#include "screen/cell_table.h"
#include "screen/screen.h"

namespace {
constexpr std::array<int16_t, ElementCount> MakeCellX() {
    std::array<int16_t, ElementCount> x{};
    for (int i = 0; i < ElementCount; ++i) x[i] = CellXOf(i);
    return x;
}
constexpr std::array<int16_t, ElementCount> MakeCellY() {
    std::array<int16_t, ElementCount> y{};
    for (int i = 0; i < ElementCount; ++i) y[i] = CellYOf(i);
    return y;
}

struct FrameLine {
    int16_t x1, y1, x2, y2;
};
// Two pixels thick along the top, left and right; along the bottom only the stub left of the
// key-label bar.
constexpr FrameLine Frame[] = {
    {0, 0, 639, 0},   {0, 1, 639, 1},     {0, 2, 0, 199},   {1, 2, 1, 199},
    {639, 2, 639, 199}, {638, 2, 638, 199}, {0, 199, 29, 199}, {0, 198, 29, 198},
};

struct Caption {
    int16_t x, y;
    int font;
    const char *text;
};
constexpr Caption Captions[] = {
    {35, 149, SmallFont, "Lanthanide"}, {35, 157, SmallFont, "Series"},
    {35, 169, SmallFont, "Actinide"},   {35, 177, SmallFont, "Series"},
    {430, 131, MediumFont, "Version 3.30"},
};
}  // namespace

const std::array<int16_t, ElementCount> CellX = MakeCellX();
const std::array<int16_t, ElementCount> CellY = MakeCellY();

const char *const MainKeyLabels[10] = {"Help", "Info", "Data",   "AllData", "Find",
                                       "MWC",  "State", "Family", "Config", "Exit"};
const char *const PressAnyKeyLabels[10] = {nullptr, "Press", "any", "Key", nullptr,
                                           nullptr, "Press", "any", "Key", nullptr};
const char *const BlankKeyLabels[10] = {};

void DrawMainScreen() {
    for (const FrameLine &line : Frame) DrawLine(line.x1, line.y1, line.x2, line.y2);
    PutImage(PictureX, PictureY, RuleReplace, TablePicture);
    for (const Caption &caption : Captions)
        DrawText(caption.x, caption.y, RuleOpaque, caption.font, caption.text);
}
