// Element search: by name, symbol or atomic number, through the list dialog.
#include "tools/tools.h"

DialogRecord ListDialog = {};

void SearchElement() {}
