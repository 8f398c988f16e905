#include "simulation/bullet/cooking/triangle_mesh.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "core/logging/loggers.h"

namespace Tumbra {

namespace Physics {

TriangleMesh::TriangleMesh(std::vector<double> vertices, std::vector<int> triangles)
    : vertices_(std::move(vertices)), triangles_(std::move(triangles)) {
    arrays_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(triangleCount()), triangles_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertexCount()), vertices_.data(), static_cast<int>(3 * sizeof(double)));
    shape_ = std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), true);
}

TriangleMesh::~TriangleMesh() = default;

}  // namespace Physics

namespace geometry {

namespace {

TmLoggingStream& warning() {
    return Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kPhysicsSystem);
}

std::shared_ptr<const Physics::TriangleMesh> notValid(const std::string& reason) {
    warning() << "createTriangleMesh(): " << reason << std::endl;
    warning() << "createTriangleMesh(): meshDesc is not valid" << std::endl;
    return nullptr;
}

}  // namespace

std::shared_ptr<const Physics::TriangleMesh> createTriangleMesh(const TmMeshComponent& mesh,
                                                                const Math::Vector3d& scale) {
    if (mesh.vertices.empty()) {
        warning() << "createTriangleMesh(): No vertices!" << std::endl;
        return nullptr;
    }
    if (mesh.indices.empty()) {
        warning() << "createTriangleMesh(): No indices!" << std::endl;
        return nullptr;
    }
    const std::size_t vertexCount = mesh.vertices.size();
    if (vertexCount < 3)
        return notValid("a mesh needs 3 vertices, " + std::to_string(vertexCount) + " given");
    if (vertexCount > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return notValid(std::to_string(vertexCount) + " vertices are more than a mesh can index");
    const std::size_t triangleCount = mesh.indices.size() / 3;
    if (triangleCount == 0)
        return notValid(std::to_string(mesh.indices.size()) + " indices make no whole triangle");

    const Math::Vector3f s(scale);
    std::vector<double> vertices;
    vertices.reserve(3 * vertexCount);
    for (std::size_t i = 0; i != vertexCount; ++i) {
        const Math::Vector3f v = Math::Vector3f(mesh.vertices[i]) * s;
        if (!(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))) {
            std::ostringstream reason;
            reason << "vertex " << i << " is not finite after scaling: (" << v.x << ", " << v.y
                   << ", " << v.z << ")";
            return notValid(reason.str());
        }
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
    }
    std::vector<int> triangles;
    triangles.reserve(3 * triangleCount);
    for (std::size_t i = 0; i != 3 * triangleCount; ++i) {
        const std::uint32_t index = mesh.indices[i];
        if (index >= vertexCount)
            return notValid("index " + std::to_string(index) + " (triangle " +
                            std::to_string(i / 3) + ") is past the " + std::to_string(vertexCount) +
                            " vertices");
        triangles.push_back(static_cast<int>(index));
    }
    return std::make_shared<const Physics::TriangleMesh>(std::move(vertices), std::move(triangles));
}

}  // namespace geometry

}  // namespace Tumbra
