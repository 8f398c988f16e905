#include "simulation/bullet/shape.h"

#include <utility>

#include "simulation/bullet/tolerances.h"

namespace Tumbra::Physics {

namespace {

/// The smallest half extent of the shape's box in its own frame, margin
/// included.
double smallestHalfExtent(const btCollisionShape& shape) {
    btVector3 low;
    btVector3 high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5;
    return half[half.minAxis()];
}

}  // namespace

Shape::Shape(std::unique_ptr<btCollisionShape> shape, std::vector<std::shared_ptr<const void>> uses)
    : uses_(std::move(uses)), shape_(std::move(shape)) {
    // Spheres and capsules keep their radius as margin whatever is set.
    if (shape_->isConvex() && !shape_->isCompound())
        shape_->setMargin(collisionMargin(smallestHalfExtent(*shape_)));
}

}  // namespace Tumbra::Physics
