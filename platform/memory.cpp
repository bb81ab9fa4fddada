// The memory budget. Each block carries its size in front, so freeing gives the bytes back.
#include "platform/memory.h"

#include <cstdlib>
#include <cstring>

#include "platform/pal.h"

namespace {
std::size_t Budget = PalDefaultBudget;
std::size_t InUse = 0;

struct alignas(std::max_align_t) BlockHeader {
    std::size_t size;
};
}  // namespace

void PalSetBudget(std::size_t bytes) { Budget = bytes; }
std::size_t PalMemoryInUse() { return InUse; }

void *PalAlloc(std::size_t size) {
    if (size > Budget - InUse || InUse > Budget) PalMemFail();
    auto *header = static_cast<BlockHeader *>(std::malloc(sizeof(BlockHeader) + size));
    if (header == nullptr) PalMemFail();
    header->size = size;
    InUse += size;
    return header + 1;
}

void PalFree(void *block) {
    if (block == nullptr) return;
    BlockHeader *header = static_cast<BlockHeader *>(block) - 1;
    InUse -= header->size;
    std::free(header);
}

char *PalStrDup(const char *text) {
    std::size_t length = std::strlen(text);
    char *copy = static_cast<char *>(PalAlloc(length + 1));
    std::memcpy(copy, text, length + 1);
    return copy;
}
