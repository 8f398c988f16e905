#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>
#include <vector>

#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

/// One cooked triangle mesh: the vertex and index lists and the Bullet shape
/// with its tree over them, which points into the lists.
class TriangleMesh {
public:
    /// The mesh of the vertices (x, y, z each, units) and triangles (three
    /// vertex indices each); null when there is no triangle, the index count
    /// is not a multiple of 3, or an index is negative or not below the
    /// vertex count (Bullet reads what the indices name).
    static std::shared_ptr<TriangleMesh> make(std::vector<btScalar> vertices,
                                              std::vector<int> indices);

    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;

    btBvhTriangleMeshShape& bullet() const { return *shape_; }

private:
    TriangleMesh(std::vector<btScalar> vertices, std::vector<int> indices);

    std::vector<btScalar> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> array_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
    Counted<&LiveCounts::triangleMeshes> counted_;
};

}  // namespace Tumbra::Physics
