#pragma once

namespace Yoga {

/// A node's computed frame relative to its parent, in interface pixels:
/// left, right, top and bottom are distances from the parent's edges.
struct Layout {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    double width = 0.0;
    double height = 0.0;
};

}  // namespace Yoga
