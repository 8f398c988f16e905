#pragma once

namespace Tumbra::Geometry {

/// The largest ring, segment or point count a generator accepts. Larger
/// counts, such as a negative script value turned unsigned, are refused so
/// that no generator allocates without bound.
inline constexpr unsigned kMaxCount = 512;

/// Throws std::invalid_argument, naming the function and the argument,
/// unless minimum <= count <= kMaxCount.
void checkCount(const char* function, const char* argument, unsigned count, unsigned minimum);

/// Throws std::invalid_argument unless the value is finite.
void checkFinite(const char* function, const char* argument, double value);

}  // namespace Tumbra::Geometry
