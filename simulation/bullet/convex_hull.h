#pragma once

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <memory>

#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

/// One cooked convex mesh: its hull as Bullet holds it. Shapes built from
/// the hull keep it alive.
class ConvexHull {
public:
    explicit ConvexHull(std::unique_ptr<btConvexHullShape> hull) : hull_(std::move(hull)) {}
    ConvexHull(const ConvexHull&) = delete;
    ConvexHull& operator=(const ConvexHull&) = delete;

    btConvexHullShape& bullet() const { return *hull_; }

private:
    std::unique_ptr<btConvexHullShape> hull_;
    Counted<&LiveCounts::convexMeshes> counted_;
};

}  // namespace Tumbra::Physics
