// Fuzz target: whatever KIV.CFG held, the eleven values read from it are saved the way the
// program saves them (CfgNew, eleven CfgSetInt, CfgWrite), the file is exactly the thirteen
// lines, no temporary file stays behind, and reading it back gives the same eleven values.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/fuzz_common.h"
#include "platform/config.h"
#include "platform/memory.h"

namespace {
std::string ReadSettingsFile() {
    std::ifstream in(FuzzSettingsFile, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The save as the user finds it on disk, built here from the values alone.
std::string ThirteenLines(const int16_t values[FuzzKeyCount]) {
    std::string text = "[Dlines]\r\n";
    for (int i = 0; i < FuzzKeyCount; ++i) {
        if (i == 2) text += "[Dcard]\r\n";
        text += std::string(FuzzKeys[i].key) + "=" + std::to_string(values[i]) + "\r\n";
    }
    return text;
}

void ReadValues(int16_t values[FuzzKeyCount]) {
    CfgRead(FuzzSettingsFile);
    FuzzLoadValues(values);
    CfgDiscard();
    FuzzCheck(PalMemoryInUse() == 0, "memory in use after CfgDiscard");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    FuzzMakeFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    FuzzWriteSettingsFile(data, size);
    int16_t loaded[FuzzKeyCount];
    ReadValues(loaded);

    CfgNew(FuzzSettingsFile);
    for (int i = 0; i < FuzzKeyCount; ++i)
        CfgSetInt(FuzzKeys[i].section, FuzzKeys[i].key, loaded[i]);
    FuzzCheck(CfgWrite(FuzzSettingsFile) == 1, "the save failed");
    CfgDiscard();
    FuzzCheck(PalMemoryInUse() == 0, "memory in use after the save");
    FuzzCheck(FuzzFolderHoldsOnlyTheFile(), "the save left another file beside KIV.CFG");
    FuzzCheck(ReadSettingsFile() == ThirteenLines(loaded), "the save is not the thirteen lines");

    int16_t again[FuzzKeyCount];
    ReadValues(again);
    for (int i = 0; i < FuzzKeyCount; ++i) {
        FuzzCheck(again[i] == loaded[i], "a value read back differs from the value saved");
    }
    return 0;
}
