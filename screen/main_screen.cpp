// The fixed main screen: the frame, the table picture and its captions, drawn once at start-up;
// the cell positions of the cursor and which cell a press lands on; the main screen's key labels.
#include "platform/pal.h"
#include "screen/cell_table.h"
#include "screen/screen.h"
#include "state/state.h"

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

// A cell's border lines count with it, each line shared by two neighbours with the cell to its
// right or below; the grid's last lines and the empty places belong to no element.
int CellElementAt(int x, int y) {
    if (x < PictureX || y < PictureY) return -1;
    int column = (x - PictureX) / CellPitchX, row = (y - PictureY) / CellPitchY;
    for (int i = 0; i < ElementCount; ++i)
        if (CellTable[i].column == column && CellTable[i].row == row) return i;
    return -1;
}

// A press on an element's cell moves the cursor there. A press on the element already under the
// cursor returns 1, for the caller to do what Enter does; a press on no cell does nothing.
int MoveCursorToPress() {
    int x = -1, y = -1;
    GetPointerPlace(&x, &y);
    int element = CellElementAt(x, y);
    if (element < 0) return 0;
    if (element == CurrentElement) return 1;
    CurrentElement = int16_t(element);
    return 0;
}

const char *const MainKeyLabels[10] = {"Help", "Info", "Data",   "AllData", "Find",
                                       "MWC",  "State", "Family", "Config", "Exit"};

void DrawMainScreen() {
    for (const FrameLine &line : Frame) DrawLine(line.x1, line.y1, line.x2, line.y2);
    PutImage(PictureX, PictureY, RuleReplace, TablePicture);
    for (const Caption &caption : Captions)
        DrawText(caption.x, caption.y, RuleOpaque, caption.font, caption.text);
}
