// Fuzz target: any bytes as KIV.CFG go through the program's start-up reading (CfgRead, the
// eleven lookups, CfgDiscard) without a fault, every line of the file becomes one entry of a
// well-linked list, and the list gives back all of its memory.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_common.h"
#include "platform/config.h"
#include "platform/memory.h"

namespace {
// How many pieces a line reader with a 256-byte buffer makes of the bytes: a piece ends after
// a line feed or after 255 bytes, and a last piece without a line feed still counts.
std::size_t PieceCount(const uint8_t *data, std::size_t size) {
    std::size_t pieces = 0, length = 0;
    for (std::size_t i = 0; i < size; ++i) {
        ++length;
        if (data[i] == '\n' || length == CfgLineSize - 1) {
            ++pieces;
            length = 0;
        }
    }
    return pieces + (length > 0 ? 1 : 0);
}

// The links run both ways, the header knows both ends, and lines count up from the file-name
// entry's 0.
std::size_t CheckedEntryCount() {
    const CfgEntry *previous = nullptr;
    std::size_t count = 0;
    for (const CfgEntry *entry = CfgList.first; entry != nullptr; entry = entry->next) {
        FuzzCheck(entry->previous == previous, "a back link does not mirror the forward link");
        FuzzCheck(entry->section != nullptr && entry->key != nullptr && entry->value != nullptr,
                  "an entry lacks a text");
        FuzzCheck(std::strlen(entry->key) < CfgLineSize && std::strlen(entry->value) < CfgLineSize,
                  "an entry's text is longer than a line");
        FuzzCheck(entry->line == static_cast<long>(count), "line numbers are not in file order");
        previous = entry;
        ++count;
    }
    FuzzCheck(CfgList.last == previous, "the list's last entry is wrong");
    return count;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    FuzzMakeFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    FuzzWriteSettingsFile(data, size);
    CfgRead(FuzzSettingsFile);
    FuzzCheck(CheckedEntryCount() == PieceCount(data, size) + 1,
              "the list does not hold one entry per line plus the file-name entry");
    int16_t values[FuzzKeyCount];
    FuzzLoadValues(values);
    CfgDiscard();
    FuzzCheck(CfgList.first == nullptr && CfgList.last == nullptr, "CfgDiscard left entries");
    FuzzCheck(PalMemoryInUse() == 0, "memory in use after CfgDiscard");
    return 0;
}
