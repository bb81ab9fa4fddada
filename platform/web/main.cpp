// kiv in a web page: the program's entry point, run by the page once the settings file has been
// put in place. The page shows the end of the run when the program exits.
#include <cstdlib>

#include "app/app.h"

// An explicit exit: a main that returns after its waits were resumed by the browser would leave
// the runtime alive and the page would never learn that the program has ended.
int main() { std::exit(KivMain()); }
