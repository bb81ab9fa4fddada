// kiv: the program in a window. It reads no command line.
#include "app/app.h"

int main() { return KivMain(); }
