#include "simulation/mass/polyhedron.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Tumbra::Mass {

namespace {

/// ∫ over the solid of 1, x, y, z, x², y², z², xy, yz, zx.
using Integrals = std::array<double, 10>;

/// Sums of the coordinate w over a triangle's corners that the face integrals
/// of w, w² and w³ need.
struct Subexpressions {
    double f1, f2, f3, g0, g1, g2;
};

Subexpressions subexpressions(double w0, double w1, double w2) {
    const double t0 = w0 + w1;
    const double f1 = t0 + w2;
    const double t1 = w0 * w0;
    const double t2 = t1 + w1 * t0;
    const double f2 = t2 + w2 * f1;
    const double f3 = w0 * t1 + w1 * t2 + w2 * f2;
    return {f1, f2, f3, f2 + w0 * (f1 + w0), f2 + w1 * (f1 + w1), f2 + w2 * (f1 + w2)};
}

/// Adds one outward triangle's share of the volume integrals, unscaled.
void addTriangle(Integrals& sums, const Math::Vector3d& p0, const Math::Vector3d& p1,
                 const Math::Vector3d& p2) {
    const Math::Vector3d d = Math::cross(p1 - p0, p2 - p0);
    const Subexpressions x = subexpressions(p0.x, p1.x, p2.x);
    const Subexpressions y = subexpressions(p0.y, p1.y, p2.y);
    const Subexpressions z = subexpressions(p0.z, p1.z, p2.z);
    sums[0] += d.x * x.f1;
    sums[1] += d.x * x.f2;
    sums[2] += d.y * y.f2;
    sums[3] += d.z * z.f2;
    sums[4] += d.x * x.f3;
    sums[5] += d.y * y.f3;
    sums[6] += d.z * z.f3;
    sums[7] += d.x * (p0.y * x.g0 + p1.y * x.g1 + p2.y * x.g2);
    sums[8] += d.y * (p0.z * y.g0 + p1.z * y.g1 + p2.z * y.g2);
    sums[9] += d.z * (p0.x * z.g0 + p1.x * z.g1 + p2.x * z.g2);
}

void checkPolygons(std::size_t vertexCount, std::span<const std::uint32_t> sizes,
                   std::span<const std::uint32_t> indices) {
    std::size_t total = 0;
    for (const std::uint32_t size : sizes) {
        if (size < 3)
            throw std::invalid_argument("Mass: a polygon of " + std::to_string(size) +
                                        " vertices; at least 3 are needed");
        total += size;
    }
    if (total != indices.size())
        throw std::invalid_argument("Mass: the polygons have " + std::to_string(total) +
                                    " vertices in all, but " + std::to_string(indices.size()) +
                                    " indices are given");
    for (const std::uint32_t index : indices)
        if (index >= vertexCount)
            throw std::invalid_argument("Mass: polygon index " + std::to_string(index) +
                                        " past the " + std::to_string(vertexCount) + " vertices");
}

}  // namespace

MassProperties convexPolyhedron(std::span<const Math::Vector3d> vertices,
                                std::span<const std::uint32_t> polygonSizes,
                                std::span<const std::uint32_t> polygonIndices) {
    checkPolygons(vertices.size(), polygonSizes, polygonIndices);
    if (vertices.empty()) return {};
    Math::Vector3d origin(0.0);
    for (const Math::Vector3d& v : vertices) origin += v;
    origin /= static_cast<double>(vertices.size());
    const auto at = [&](std::uint32_t index) { return vertices[index] - origin; };

    Integrals sums{};
    std::size_t base = 0;
    for (const std::uint32_t size : polygonSizes) {
        const Math::Vector3d first = at(polygonIndices[base]);
        for (std::uint32_t k = 2; k < size; ++k)
            addTriangle(sums, first, at(polygonIndices[base + k - 1]),
                        at(polygonIndices[base + k]));
        base += size;
    }
    constexpr Integrals factors{1.0 / 6,  1.0 / 24, 1.0 / 24,  1.0 / 24,  1.0 / 60,
                                1.0 / 60, 1.0 / 60, 1.0 / 120, 1.0 / 120, 1.0 / 120};
    // A hull wound inward gives every integral with the opposite sign.
    const double sign = sums[0] < 0.0 ? -1.0 : 1.0;
    for (std::size_t i = 0; i != sums.size(); ++i) sums[i] *= sign * factors[i];

    const double volume = sums[0];
    if (!(volume > 0.0)) return {};
    const Math::Vector3d c(sums[1] / volume, sums[2] / volume, sums[3] / volume);
    MassProperties solid;
    solid.mass = volume;
    solid.centerOfMass = c + origin;
    Math::Matrix3d& inertia = solid.inertia;
    inertia[0][0] = sums[5] + sums[6] - volume * (c.y * c.y + c.z * c.z);
    inertia[1][1] = sums[4] + sums[6] - volume * (c.z * c.z + c.x * c.x);
    inertia[2][2] = sums[4] + sums[5] - volume * (c.x * c.x + c.y * c.y);
    inertia[0][1] = inertia[1][0] = -(sums[7] - volume * c.x * c.y);
    inertia[1][2] = inertia[2][1] = -(sums[8] - volume * c.y * c.z);
    inertia[0][2] = inertia[2][0] = -(sums[9] - volume * c.z * c.x);
    return solid;
}

}  // namespace Tumbra::Mass
