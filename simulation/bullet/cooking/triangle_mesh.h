#pragma once

#include <memory>
#include <vector>

#include "core/components/mesh_component.h"
#include "core/math/types.h"
#include "simulation/handles/counted.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Tumbra {

namespace Physics {

/// A cooked triangle mesh for static bodies: its vertices and triangles and
/// Bullet's bounding-volume tree over them. The arrays live as long as the
/// tree that reads them; shapes share the mesh through its pointer.
class TriangleMesh {
public:
    /// `vertices` three coordinates each, `triangles` three vertex indices each,
    /// every index below the vertex count.
    TriangleMesh(std::vector<double> vertices, std::vector<int> triangles);
    ~TriangleMesh();
    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;

    std::size_t vertexCount() const { return vertices_.size() / 3; }
    std::size_t triangleCount() const { return triangles_.size() / 3; }
    /// The tree; scaled shapes of static bodies wrap it (Bullet wants it mutable).
    btBvhTriangleMeshShape* shape() const { return shape_.get(); }

private:
    std::vector<double> vertices_;
    std::vector<int> triangles_;
    std::unique_ptr<btTriangleIndexVertexArray> arrays_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
    Counted<&LiveCounts::triangleMeshes> counted_;
};

}  // namespace Physics

namespace geometry {

/// Cooks the mesh's triangles with every vertex multiplied component by
/// component by `scale` in single precision, or gives null with a warning: no
/// vertices ("createTriangleMesh(): No vertices!"), no indices
/// ("createTriangleMesh(): No indices!"), or a description that cannot be used
/// ("createTriangleMesh(): meshDesc is not valid", after the reason): fewer
/// than 3 vertices, no whole triangle, a vertex that is not finite or an index
/// past the vertices. Indices past the last whole triangle are ignored.
std::shared_ptr<const Physics::TriangleMesh> createTriangleMesh(const TmMeshComponent& mesh,
                                                                const Math::Vector3d& scale);

}  // namespace geometry

}  // namespace Tumbra
