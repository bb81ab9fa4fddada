// The molecular weight calculator: a formula built element by element on the table.
#include "tools/tools.h"

int16_t FormulaX = 120;
float MolecularWeight = 0.0f;
char CalculatorStatus[19] = "";

void RunWeightCalculator() {}
void ShowCalculatorHelp() {}
