// Test-only: in kiv-killed-save-runner (linked with --wrap=rename) the first rename kills the
// process, as a power cut or kill -9 would end a save after its temporary file was written.
#include <csignal>

extern "C" int __wrap_rename(const char *, const char *) {
    std::raise(SIGKILL);
    return -1;
}
