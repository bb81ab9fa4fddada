// Test-only: sits between the program and the platform's memory budget in kiv-alloc-runner
// (linked with --wrap), logging each allocation as "in-use size" and, when asked, failing the
// Nth one as if the budget had run out there.
//   KIV_ALLOC_LOG=FILE   one line per allocation: the bytes in use before it, and its size
//   KIV_FAIL_AT=N        the Nth allocation (from 1) ends the program through PalMemFail
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "platform/memory.h"
#include "platform/pal.h"

// The wrapped names are the Itanium-mangled PalAlloc(unsigned long) and PalStrDup(const char *).
static_assert(std::is_same_v<std::size_t, unsigned long>);
extern "C" void *__real__Z8PalAllocm(std::size_t size);
extern "C" char *__real__Z9PalStrDupPKc(const char *text);

namespace {
std::FILE *Log = nullptr;
unsigned long FailAt = 0;
unsigned long Count = 0;

void Account(std::size_t size) {
    if (Count++ == 0) {
        if (const char *path = std::getenv("KIV_ALLOC_LOG")) Log = std::fopen(path, "w");
        if (const char *at = std::getenv("KIV_FAIL_AT")) FailAt = std::strtoul(at, nullptr, 10);
    }
    if (Log != nullptr) {
        std::fprintf(Log, "%zu %zu\n", PalMemoryInUse(), size);
        std::fflush(Log);
    }
    if (Count == FailAt) PalMemFail();
}
}  // namespace

extern "C" void *__wrap__Z8PalAllocm(std::size_t size) {
    Account(size);
    return __real__Z8PalAllocm(size);
}

// The budget's own copy routine allocates inside memory.cpp, where the wrap cannot reach, so
// the copy is counted here as the one allocation it makes.
extern "C" char *__wrap__Z9PalStrDupPKc(const char *text) {
    Account(std::strlen(text) + 1);
    return __real__Z9PalStrDupPKc(text);
}
