// The tools: element search, the molecular weight calculator and the configuration dialogs.
#pragma once

#include <cstdint>

#include "platform/pal.h"

extern DialogRecord ListDialog;  // the program's one list dialog

// The calculator's window across the top of the table, which the command loop opens.
constexpr int CalculatorX1 = 113, CalculatorY1 = 4, CalculatorX2 = 400, CalculatorY2 = 60;

extern float MolecularWeight;     // running total of the formula
extern char CalculatorStatus[];   // "READY, F1 for Help" or "Mwt = %.4f"

void SearchElement();
void ResetFormula();  // the Ready state: an empty formula, a total of 0, "READY, F1 for Help"
void RunWeightCalculator();
void ShowCalculatorHelp();
void ConfigureDisplayLines();
void ConfigureDataCard();
