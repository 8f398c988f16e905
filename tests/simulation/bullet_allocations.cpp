#include "bullet_allocations.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>

namespace {

constinit std::int64_t gLiveBlocks = 0;

void* countedAllocate(std::size_t size) {
    ++gLiveBlocks;
    return std::malloc(size);
}

void countedFree(void* block) {
    if (block) --gLiveBlocks;
    std::free(block);
}

// Installed before main, so before Bullet allocates anything.
const bool gInstalled = (btAlignedAllocSetCustom(&countedAllocate, &countedFree), true);

}  // namespace

std::int64_t liveBulletBlocks() {
    (void)gInstalled;
    return gLiveBlocks;
}
