#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

/// One collision shape, shared by the bodies built from it and the entity
/// that lists it. A shape may point into other objects (the meshes it was
/// built from, the child shapes of a compound); it keeps them alive.
class Shape {
public:
    /// Takes the Bullet shape and what it points into. A convex shape gets
    /// the centimetre world's margin: kCollisionMargin, or a tenth of its
    /// smallest half extent when that is less (tolerances.h; the extent of
    /// its box as Bullet gives it, Bullet's default margin included).
    explicit Shape(std::unique_ptr<btCollisionShape> shape,
                   std::vector<std::shared_ptr<const void>> uses = {});
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    /// The Bullet shape; Bullet takes shapes as mutable, though none is changed.
    btCollisionShape& bullet() const { return *shape_; }

private:
    // Declared first, so released last: the shape points into them.
    std::vector<std::shared_ptr<const void>> uses_;
    std::unique_ptr<btCollisionShape> shape_;
    Counted<&LiveCounts::shapes> counted_;
};

}  // namespace Tumbra::Physics
