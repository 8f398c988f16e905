#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"
#include "render/backend/vertex.h"

// Synthetic frames for the pass tests and benchmarks: analytic surfaces ray
// cast into a G-buffer on the CPU, without a geometry pass.
namespace PassTest {

using Tumbra::Math::Matrix4f;
using Tumbra::Math::Vector3f;

/// A camera of a synthetic frame: perspective, near 0.1, far 100.
struct Camera {
    Vector3f eye{0.0f, 2.0f, 6.0f};
    Vector3f target{0.0f};
    float fieldOfView = 0.8f;  ///< vertical, radians
    std::int32_t width = 64;   ///< pixels
    std::int32_t height = 64;  ///< pixels

    Matrix4f view() const;
    Matrix4f projection() const;
    /// The world ray through the centre of pixel (x, y), y from the bottom.
    Vector3f ray(std::int32_t x, std::int32_t y) const;
    /// The pixel (x, y from the bottom) a world point projects to.
    Tumbra::Math::Vector2f pixelOf(const Vector3f& world) const;
};

/// Analytic surfaces a synthetic G-buffer is ray cast from.
struct Sphere {
    Vector3f centre;
    float radius;
    Vector3f color{0.8f};
};
struct Box {
    Vector3f min;
    Vector3f max;
    Vector3f color{0.8f};
};
/// The plane y = height, unbounded.
struct Ground {
    float height = 0.0f;
    Vector3f color{0.8f};
};

struct Scene {
    std::vector<Sphere> spheres;
    std::vector<Box> boxes;
    std::vector<Ground> grounds;
};

/// A G-buffer made on the CPU: four RGBA floats per pixel a layer, rows from
/// the bottom; zero where the ray hits nothing.
struct CpuGBuffer {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<float> color;
    std::vector<float> normal;
    std::vector<float> position;
    std::vector<float> viewSpacePosition;

    bool hit(std::int32_t x, std::int32_t y) const;
    Vector3f worldAt(std::int32_t x, std::int32_t y) const;
    Vector3f normalAt(std::int32_t x, std::int32_t y) const;
};

/// The noise of a factor image on the ground (y = 0): the mean magnitude of
/// its second difference along rows.
double groundNoise(const CpuGBuffer& gBuffer, const std::vector<float>& factor);

/// Casts one ray per pixel of the camera into the scene.
CpuGBuffer castGBuffer(const Camera& camera, const Scene& scene);

/// The triangles of a box, four vertices a face with its outward normal,
/// counter-clockwise seen from outside.
struct MeshData {
    std::vector<Tumbra::Renderer3D::Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
MeshData boxMesh(const Box& box);

}  // namespace PassTest
