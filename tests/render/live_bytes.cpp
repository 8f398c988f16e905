#include "render/live_bytes.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

// The bounds of the program's own code, set by the linker.
extern "C" char __executable_start;
extern "C" char etext;

namespace {

/// Each block starts with the bytes it counts for (0 for an uncounted one);
/// 16 bytes keep the block as aligned as `malloc` made it.
constexpr std::size_t kHeader = 16;

std::atomic<std::size_t> gLive{0};

bool fromProgram(const void* caller) {
    const char* code = static_cast<const char*>(caller);
    return code >= &__executable_start && code < &etext;
}

void* allocate(std::size_t size, bool counted) {
    // A byte at least past the header: a zero-byte block's pointer would lie at
    // the end of its allocation, where the leak checker finds no reference.
    auto* block =
        static_cast<unsigned char*>(std::malloc(kHeader + std::max<std::size_t>(size, 1)));
    if (!block) throw std::bad_alloc();
    std::size_t& counts = *reinterpret_cast<std::size_t*>(block);
    counts = counted ? size : 0;
    gLive += counts;
    return block + kHeader;
}

void release(void* memory) noexcept {
    if (!memory) return;
    unsigned char* block = static_cast<unsigned char*>(memory) - kHeader;
    gLive -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace

std::size_t liveNewBytes() {
    return gLive.load();
}

void* operator new(std::size_t size) {
    return allocate(size, fromProgram(__builtin_return_address(0)));
}

void* operator new[](std::size_t size) {
    return allocate(size, fromProgram(__builtin_return_address(0)));
}

// The no-throw forms too: a sanitizer's runtime has its own, which would hand
// the plain delete above blocks without a header.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size, fromProgram(__builtin_return_address(0)));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size, fromProgram(__builtin_return_address(0)));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    release(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    release(memory);
}

void operator delete(void* memory) noexcept {
    release(memory);
}

void operator delete[](void* memory) noexcept {
    release(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    release(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    release(memory);
}
