// The program's shared state: the selected element, the settings and the calculator flag.
#include "state/state.h"

int16_t CurrentElement = 0;
int16_t DisplayLine1 = 0;
int16_t DisplayLine2 = 0;
int16_t CardLine[10] = {};
int16_t CalculatorActive = 0;
