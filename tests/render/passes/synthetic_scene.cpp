#include "render/passes/synthetic_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace PassTest {

namespace {

namespace Math = Tumbra::Math;

struct Hit {
    float t = std::numeric_limits<float>::infinity();
    Vector3f normal{0.0f};
    Vector3f color{0.0f};
};

void hitSphere(const Sphere& s, const Vector3f& o, const Vector3f& d, Hit& hit) {
    const Vector3f oc = o - s.centre;
    const float b = Math::dot(oc, d);
    const float c = Math::dot(oc, oc) - s.radius * s.radius;
    const float disc = b * b - c;
    if (disc < 0.0f) return;
    const float t = -b - std::sqrt(disc);
    if (t <= 0.0f || t >= hit.t) return;
    hit = {t, Math::normalize(o + d * t - s.centre), s.color};
}

void hitBox(const Box& box, const Vector3f& o, const Vector3f& d, Hit& hit) {
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float t0 = (box.min[i] - o[i]) / d[i];
        const float t1 = (box.max[i] - o[i]) / d[i];
        const float near = std::min(t0, t1);
        if (near > enter) {
            enter = near;
            axis = i;
            sign = t0 < t1 ? -1.0f : 1.0f;
        }
        exit = std::min(exit, std::max(t0, t1));
    }
    if (axis < 0 || enter > exit || enter >= hit.t) return;
    Vector3f normal(0.0f);
    normal[axis] = sign;
    hit = {enter, normal, box.color};
}

void hitGround(const Ground& g, const Vector3f& o, const Vector3f& d, Hit& hit) {
    if (std::abs(d.y) < 1e-8f) return;
    const float t = (g.height - o.y) / d.y;
    if (t <= 0.0f || t >= hit.t) return;
    hit = {t, Vector3f(0.0f, o.y > g.height ? 1.0f : -1.0f, 0.0f), g.color};
}

void put(std::vector<float>& layer, std::size_t pixel, const Vector3f& v, float w) {
    layer[pixel * 4 + 0] = v.x;
    layer[pixel * 4 + 1] = v.y;
    layer[pixel * 4 + 2] = v.z;
    layer[pixel * 4 + 3] = w;
}

Vector3f at(const std::vector<float>& layer, std::size_t pixel) {
    return Vector3f(layer[pixel * 4], layer[pixel * 4 + 1], layer[pixel * 4 + 2]);
}

}  // namespace

Matrix4f Camera::view() const {
    return glm::lookAt(eye, target, Vector3f(0.0f, 1.0f, 0.0f));
}

Matrix4f Camera::projection() const {
    return glm::perspective(fieldOfView, float(width) / float(height), 0.1f, 100.0f);
}

Vector3f Camera::ray(std::int32_t x, std::int32_t y) const {
    const Matrix4f p = projection();
    const float nx = (float(x) + 0.5f) / float(width) * 2.0f - 1.0f;
    const float ny = (float(y) + 0.5f) / float(height) * 2.0f - 1.0f;
    const Vector3f local(nx / p[0][0], ny / p[1][1], -1.0f);
    return Math::normalize(Vector3f(Math::inverse(view()) * Math::Vector4f(local, 0.0f)));
}

Math::Vector2f Camera::pixelOf(const Vector3f& world) const {
    const Math::Vector4f clip = projection() * view() * Math::Vector4f(world, 1.0f);
    const Math::Vector2f ndc = Math::Vector2f(clip) / clip.w;
    return Math::Vector2f((ndc.x * 0.5f + 0.5f) * float(width) - 0.5f,
                          (ndc.y * 0.5f + 0.5f) * float(height) - 0.5f);
}

bool CpuGBuffer::hit(std::int32_t x, std::int32_t y) const {
    const Vector3f n = at(normal, std::size_t(y) * std::size_t(width) + std::size_t(x));
    return Math::dot(n, n) > 0.0f;
}

Vector3f CpuGBuffer::worldAt(std::int32_t x, std::int32_t y) const {
    return at(position, std::size_t(y) * std::size_t(width) + std::size_t(x));
}

Vector3f CpuGBuffer::normalAt(std::int32_t x, std::int32_t y) const {
    return at(normal, std::size_t(y) * std::size_t(width) + std::size_t(x));
}

double groundNoise(const CpuGBuffer& g, const std::vector<float>& f) {
    auto onGround = [&](std::int32_t x, std::int32_t y) {
        return g.hit(x, y) && std::abs(g.worldAt(x, y).y) < 1e-3f;
    };
    double sum = 0.0;
    int count = 0;
    for (std::int32_t y = 0; y < g.height; ++y) {
        for (std::int32_t x = 1; x + 1 < g.width; ++x) {
            if (!onGround(x - 1, y) || !onGround(x, y) || !onGround(x + 1, y)) continue;
            const std::size_t p = std::size_t(y * g.width + x);
            sum += std::abs(f[p - 1] - 2.0f * f[p] + f[p + 1]);
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

CpuGBuffer castGBuffer(const Camera& camera, const Scene& scene) {
    CpuGBuffer g;
    g.width = camera.width;
    g.height = camera.height;
    const std::size_t floats = std::size_t(g.width) * std::size_t(g.height) * 4;
    g.color.assign(floats, 0.0f);
    g.normal.assign(floats, 0.0f);
    g.position.assign(floats, 0.0f);
    g.viewSpacePosition.assign(floats, 0.0f);
    const Matrix4f view = camera.view();
    for (std::int32_t y = 0; y < g.height; ++y) {
        for (std::int32_t x = 0; x < g.width; ++x) {
            const Vector3f d = camera.ray(x, y);
            Hit hit;
            for (const Sphere& s : scene.spheres) hitSphere(s, camera.eye, d, hit);
            for (const Box& b : scene.boxes) hitBox(b, camera.eye, d, hit);
            for (const Ground& ground : scene.grounds) hitGround(ground, camera.eye, d, hit);
            if (!std::isfinite(hit.t)) continue;
            const std::size_t pixel = std::size_t(y) * std::size_t(g.width) + std::size_t(x);
            const Vector3f world = camera.eye + d * hit.t;
            put(g.color, pixel, hit.color, 1.0f);
            put(g.normal, pixel, hit.normal, 0.0f);
            put(g.position, pixel, world, 1.0f);
            put(g.viewSpacePosition, pixel, Vector3f(view * Math::Vector4f(world, 1.0f)), 1.0f);
        }
    }
    return g;
}

MeshData boxMesh(const Box& box) {
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            Vector3f normal(0.0f);
            normal[axis] = sign;
            const auto first = std::uint32_t(mesh.vertices.size());
            for (const auto& [du, dv] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                Vector3f p;
                p[axis] = sign > 0 ? box.max[axis] : box.min[axis];
                p[u] = du ? box.max[u] : box.min[u];
                p[v] = dv ? box.max[v] : box.min[v];
                Tumbra::Renderer3D::Vertex vertex;
                vertex.position = {p.x, p.y, p.z};
                vertex.normal = vertex.smoothA = vertex.smoothB = {normal.x, normal.y, normal.z};
                mesh.vertices.push_back(vertex);
            }
            // (u, v, axis) is right-handed: the corners run counter-clockwise
            // seen from +axis; reverse them for the -axis face.
            const std::array<std::uint32_t, 6> ccw = {0, 1, 2, 0, 2, 3};
            const std::array<std::uint32_t, 6> cw = {0, 2, 1, 0, 3, 2};
            for (std::uint32_t i : sign > 0 ? ccw : cw) mesh.indices.push_back(first + i);
        }
    }
    return mesh;
}

}  // namespace PassTest
