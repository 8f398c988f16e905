#pragma once

// Internal invariants. TM_ASSERT is checked in every build and evaluates its
// condition exactly once, so the condition may be a call that must succeed.
// TM_DEBUG_ASSERT guards hot paths and is compiled out where NDEBUG is set;
// its condition must have no effect.
//
// Misuse by a caller is not an invariant: the exported edge answers it with
// a status or the exception its contract names.

namespace Tumbra {

/// Called with the failed condition, the reason, and where it was written.
using AssertHandler = void (*)(const char* condition, const char* why, const char* file, int line);

/// Installs a handler (null: the default, which writes one line to standard
/// error and aborts) and returns the one it replaces. A handler that returns
/// lets the code go on past the failed invariant.
AssertHandler setAssertHandler(AssertHandler handler);

/// Reports a failed invariant to the installed handler.
void assertFailed(const char* condition, const char* why, const char* file, int line);

}  // namespace Tumbra

#define TM_ASSERT(condition, why)                                                                  \
    ((condition) ? static_cast<void>(0)                                                            \
                 : ::Tumbra::assertFailed(#condition, why, __FILE__, __LINE__))

#ifdef NDEBUG
#define TM_DEBUG_ASSERT(condition, why) static_cast<void>(0)
#else
#define TM_DEBUG_ASSERT(condition, why) TM_ASSERT(condition, why)
#endif
