// The command loop, the main screen's only event loop: show the selection, wait for a key, hide
// the selection, let the Menu key stand in for a key through the menu bar, dispatch.
#include <iterator>

#include "app/app.h"
#include "app/menu_data.h"
#include "platform/pal.h"
#include "screen/screen.h"
#include "state/state.h"
#include "tools/tools.h"
#include "windows/windows.h"

namespace {
void RunCalculator() {
    CalculatorActive = 1;
    ResetFormula();
    WindowHandle window = OpenWindow(WinPopup, CalculatorX1, CalculatorY1, CalculatorX2,
                                     CalculatorY2, "Molecular Wt. Calculator");
    RunWeightCalculator();
    CalculatorActive = 0;
    MolecularWeight = 0.0f;
    CalculatorStatus[0] = '\0';
    CloseWindow(window);
}

void RunConfigurationChooser() {
    int choice = PickList("Configure Display Lines|Configure User Datacard", 200, 80, 0, 0);
    if (choice == 0) ConfigureDisplayLines();
    else if (choice == 1) ConfigureDataCard();
}

// The pointer on the table: a press on the cursor's element opens the card as Enter does.
void PressOnTable() {
    if (MoveCursorToPress()) ShowUserDataCard();
}

// One row per key; a key without a row does nothing. The digits are handled by their table.
const KeyCommand Commands[] = {
    {CharEnter, ShowUserDataCard},
    {KeyF3, ShowUserDataCard},
    {KeyF1, ShowHelpWindow},
    {KeyF2, ShowGeneralInfoWindow},
    {KeyF4, ShowAllDataWindow},
    {KeyF5, SearchElement},
    {KeyF6, RunCalculator},
    {KeyF7, ShowStatesView},
    {KeyF8, ShowFamiliesView},
    {KeyF9, RunConfigurationChooser},
    {KeyUp, CursorUp},
    {KeyLeft, CursorLeft},
    {KeyRight, CursorRight},
    {KeyDown, CursorDown},
    {KeyShiftF1, ShowAboutWindow},
    {KeyPointer, PressOnTable},
};

}  // namespace

void CommandLoop() {
    for (;;) {
        ShowKeyLabels(MainKeyLabels);
        ToggleSelectedElement();
        uint16_t code = ReduceKey(GetKey());
        ToggleSelectedElement();
        if (code == KeyMenu || code == KeyAltF10) code = RunMenu(&MainMenuBar, 0, 0);
        DispatchKey(Commands, int(std::size(Commands)), code);
        if (code == CharEscape || code == KeyF10) return;
    }
}
