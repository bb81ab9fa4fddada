// The selection: the cursor box on the current element and the panel with its name and two
// display lines, all drawn by inversion, so a second identical call removes them again.
#include "state/state.h"
#include "elements/element_tables.h"
#include "elements/elements.h"
#include "platform/pal.h"
#include "screen/screen.h"

char PanelLine1[PanelLineSize];
char PanelLine2[PanelLineSize];

void ToggleSelectedElement() {
    InvertBox(CellX[CurrentElement], CellY[CurrentElement], CellX[CurrentElement] + 26,
              CellY[CurrentElement] + 16);
    ClassifyElement(CurrentElement);
    if (CalculatorActive != 0) return;  // the calculator's window covers the panel
    DrawText(120, 28, RuleXor, LargeFont, ElementName[CurrentElement]);
    FormatPropertyLine(DisplayLine1, PanelForm, PanelLine1);
    DrawText(120, 43, RuleXor, SmallFont, PanelLine1);
    FormatPropertyLine(DisplayLine2, PanelForm, PanelLine2);
    DrawText(120, 53, RuleXor, SmallFont, PanelLine2);
}
