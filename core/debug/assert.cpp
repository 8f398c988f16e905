#include "core/debug/assert.h"

#include <cstdio>
#include <cstdlib>

namespace Tumbra {

namespace {

void abortWithMessage(const char* condition, const char* why, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant failed: %s (%s)\n", file, line, condition, why);
    std::abort();
}

/// Process-wide: a handler installed by a host or a test serves every later
/// failure, whichever subsystem it comes from.
AssertHandler gHandler = abortWithMessage;

}  // namespace

AssertHandler setAssertHandler(AssertHandler handler) {
    const AssertHandler previous = gHandler;
    gHandler = handler ? handler : abortWithMessage;
    return previous;
}

void assertFailed(const char* condition, const char* why, const char* file, int line) {
    gHandler(condition, why, file, line);
}

}  // namespace Tumbra
