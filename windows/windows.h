// Modal windows about the selected element and about the program, and the group views.
#pragma once

void ShowGeneralInfoWindow();  // F2
void ShowUserDataCard();       // F3, Enter, and F10 in the data-card configuration
void ShowAllDataWindow();      // F4
void ShowHelpWindow();         // F1
void ShowAboutWindow();        // Shift+F1
void ShowStatesView();         // F7
void ShowFamiliesView();       // F8
