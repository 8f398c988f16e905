#include "simulation/bullet/shapes/margins.h"

#include <algorithm>

namespace Tumbra::Physics {

double collisionMargin(double halfSize) {
    return std::min(kMaxCollisionMargin, kCollisionMarginFraction * halfSize);
}

}  // namespace Tumbra::Physics
