// The tests that play key scripts in their own process, through the headless backend: a script
// that runs dry there fails the running test and answers Escape, which ends every loop those
// tests drive, instead of ending the whole test binary with kiv-headless's status 3.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/headless/headless.h"
#include "platform/pal.h"

namespace {
constexpr int MostEscapes = 100;  // a loop that Escape does not end stops the binary all the same
int Escapes = 0;

uint16_t FailAtScriptEnd() {
    ADD_FAILURE() << "the key script ran out while the platform waited for a key";
    if (++Escapes > MostEscapes) {
        std::fprintf(stderr, "the key script ran out %d times: stopping\n", MostEscapes);
        std::exit(3);
    }
    return KeyEscape;
}

struct ScriptEndFails : ::testing::Environment {
    void SetUp() override { HeadlessOnScriptEnd(FailAtScriptEnd); }
};
const auto *const Registered = ::testing::AddGlobalTestEnvironment(new ScriptEndFails);
}  // namespace
