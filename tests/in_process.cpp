// The tests that play key scripts in their own process, through the headless backend: a script
// that runs dry there fails the running test and answers Escape, which ends every loop those
// tests drive, instead of ending the whole test binary with kiv-headless's status 3.
#include "tests/in_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/headless/headless.h"
#include "platform/pal.h"
#include "platform/raster.h"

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

std::string ShotFolder() {
    static std::string folder = [] {
        char name[] = "/tmp/kiv-in-process-XXXXXX";
        return std::string(mkdtemp(name));
    }();
    return folder;
}

struct FolderCleanup : ::testing::Environment {
    void TearDown() override { std::filesystem::remove_all(ShotFolder()); }
};
const auto *const Cleanup = ::testing::AddGlobalTestEnvironment(new FolderCleanup);
}  // namespace

void PlayKeys(const std::string &script) {
    std::vector<ScriptItem> items;
    std::string error;
    EXPECT_TRUE(ParseKeyScript(script, items, error)) << error;
    HeadlessSetUp(items, ShotFolder(), false);
}

bool PlayedShotInk(const std::string &name, int x, int y) {
    std::ifstream in(ShotFolder() + "/" + name + ".pbm", std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t header = data.find('\n', data.find('\n') + 1) + 1;  // "P4\n640 200\n"
    std::size_t at = header + std::size_t(y) * ScreenRowBytes + std::size_t(x) / 8;
    return header > 0 && at < data.size() &&
           (static_cast<unsigned char>(data[at]) >> (7 - x % 8) & 1);
}

std::vector<uint8_t> ScreenNow() {
    return std::vector<uint8_t>(&RasterScreen[0][0], &RasterScreen[0][0] + sizeof RasterScreen);
}

void StripedScreen() {
    RasterClear();
    for (int y = 0; y < ScreenHeight; y += 2) RasterSpan(y, 0, ScreenWidth - 1, RasterInk);
}
