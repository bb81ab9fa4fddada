// The selection: the cursor box on the current element and the panel with its name and two
// display lines, all drawn by inversion, so a second identical call removes them again.
#include "elements/element_tables.h"
#include "elements/elements.h"
#include "platform/pal.h"
#include "screen/cell_table.h"
#include "screen/screen.h"
#include "state/state.h"

char PanelLine1[PanelLineSize];
char PanelLine2[PanelLineSize];

void ToggleSelectedElement() {
    int x = CellX[CurrentElement], y = CellY[CurrentElement];
    InvertBox(x, y, x + CursorWidth - 1, y + CursorHeight - 1);
    // The picture's words for the cell under the cursor.
    const char *const cursorWords[] = {ElementName[CurrentElement], ElementSymbol[CurrentElement],
                                       AtomicNumberText[CurrentElement], nullptr};
    DescribeImage(x, y, x + CursorWidth - 1, y + CursorHeight - 1, cursorWords);
    ClassifyElement(CurrentElement);
    if (CalculatorActive != 0) return;  // the calculator's window covers the panel
    DrawText(PanelX, PanelNameY, RuleXor, LargeFont, ElementName[CurrentElement]);
    FormatPropertyLine(DisplayLine1, PanelForm, PanelLine1);
    DrawText(PanelX, PanelLine1Y, RuleXor, SmallFont, PanelLine1);
    FormatPropertyLine(DisplayLine2, PanelForm, PanelLine2);
    DrawText(PanelX, PanelLine2Y, RuleXor, SmallFont, PanelLine2);
}
