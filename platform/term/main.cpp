// kiv-term: the program in the terminal it runs in. Options choose the drawing; the program
// itself reads no command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "platform/term/term.h"

namespace {
const char Usage[] =
    "usage: kiv-term [options]\n"
    "Runs KIV in this terminal, drawn in the best way the terminal answers for.\n"
    "  --mode MODE   kitty, sixel, braille, blocks or ascii instead of asking the terminal\n"
    "  --help        this text\n"
    "Keys as in kiv; F11 switches the character modes between the whole screen reduced and\n"
    "full size (Shift+arrows pan); F12 or Alt+M stand for the Menu key.\n";

// The index in names is the mode itself, so the list must keep the order of TermMode: "braille" is
// found at 2, which is TermBraille. An unknown name gives TermAuto - 1, that is -2, negative but
// distinct from TermAuto.
int ModeNamed(const char *name) {
    const char *names[] = {"kitty", "sixel", "braille", "blocks", "ascii"};
    for (int i = 0; i < 5; ++i)
        if (std::strcmp(name, names[i]) == 0) return i;
    return TermAuto - 1;
}
}  // namespace

int main(int argc, char **argv) {
    TermOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        // A --mode with nothing after it fails this test and ends below as an unknown option, with
        // exit status 2.
        if (std::strcmp(argv[i], "--mode") == 0 && i + 1 < argc) {
            // Stepping i takes the name as well, so the message below prints the bad name and not
            // --mode.
            options.mode = ModeNamed(argv[++i]);
            if (options.mode >= 0) continue;
            std::fprintf(stderr, "kiv-term: unknown mode '%s' (see --help)\n", argv[i]);
            return 2;
        }
        std::fprintf(stderr, "kiv-term: unknown option '%s' (see --help)\n", argv[i]);
        return 2;
    }
    TermSetOptions(options);
    return KivMain();
}
