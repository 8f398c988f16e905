#pragma once

#include <cstddef>

/// Bytes that the render tests' program asked for through `operator new`
/// from its own code (the library is linked into it) and has not given back.
/// Blocks the shared libraries ask for are not counted: the GL driver's
/// shader compiler and the ray tracer's thread pool keep caches of their own
/// that grow over a run. The program replaces the global `operator new` and
/// `operator delete` to count them (live_bytes.cpp).
std::size_t liveNewBytes();
