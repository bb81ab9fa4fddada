// The user data card: the element's heading and the nine property lines the user chose.
#include "windows/windows.h"

void ShowUserDataCard() {}
