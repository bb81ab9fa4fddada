// What both settings fuzz targets share: a private folder to run in, the eleven keys the
// program reads and writes, and the checks that hold after any input.
#pragma once

#include <cstddef>
#include <cstdint>

struct FuzzKey {
    const char *section;
    const char *key;
};
constexpr int FuzzKeyCount = 11;
extern const FuzzKey FuzzKeys[];  // in the program's order: DLINE1, DLINE2, LINE1 to LINE9

// Makes a fresh folder for the run (on a memory file system where there is one, so the saves'
// syncs cost nothing), removed when the process ends. The process stays where it is, so the
// fuzzer's own relative paths (corpus, artifacts, inputs to replay) keep working.
void FuzzMakeFolder();
extern const char *FuzzSettingsFile;  // KIV.CFG in that folder, as a full path
// Puts the input bytes into the settings file; aborts when the file cannot be written.
void FuzzWriteSettingsFile(const uint8_t *data, std::size_t size);
// The eleven lookups of the program's start-up, default 0.
void FuzzLoadValues(int16_t values[FuzzKeyCount]);
// Aborts with the message when the condition is false, so the fuzzer keeps the input.
void FuzzCheck(bool condition, const char *message);
// True when the folder holds the settings file alone (no temporary file left beside it).
bool FuzzFolderHoldsOnlyTheFile();
