#pragma once

#include <cstdint>

/// The blocks Bullet holds from its allocator in this test program: every
/// Bullet object and array goes through it, so a count that returns to where
/// it was shows that nothing leaked.
std::int64_t liveBulletBlocks();
