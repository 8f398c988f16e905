#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/math/types.h"

namespace Tumbra::Cooking {

/// The points clustered down to at most `count` points by k-means: the
/// starting centres are picked farthest point first (from the point farthest
/// from the mean), then Lloyd iterations move every centre to the mean of its
/// points until no point changes cluster. Deterministic. With `count` points
/// or fewer (or a count of 0) the points come back as given; coincident
/// points make fewer centres.
std::vector<Math::Vector3d> quantise(std::span<const Math::Vector3d> points, std::size_t count);

}  // namespace Tumbra::Cooking
