#include "geometry/revolution.h"

#include <cmath>
#include <numbers>

namespace Tumbra::Geometry {

namespace {

using Math::Vector3d;

/// First vertex index of every profile entry, for a mesh laid out ring by ring.
struct RingLayout {
    std::vector<std::uint32_t> first;
    std::uint32_t vertexCount{0};
};

RingLayout layout(const std::vector<ProfileRing>& profile, unsigned segments) {
    RingLayout result;
    for (const ProfileRing& ring : profile) {
        result.first.push_back(result.vertexCount);
        result.vertexCount += ring.radius == 0.0 ? 1u : segments;
    }
    return result;
}

/// Index of vertex k (taken modulo the segments) of a ring; a pole has one.
std::uint32_t at(const RingLayout& rings, const std::vector<ProfileRing>& profile, std::size_t ring,
                 unsigned k, unsigned segments) {
    return profile[ring].radius == 0.0 ? rings.first[ring] : rings.first[ring] + k % segments;
}

void addVertices(TmMeshComponent& mesh, const std::vector<ProfileRing>& profile, unsigned segments,
                 bool withNormals) {
    for (const ProfileRing& ring : profile) {
        const unsigned count = ring.radius == 0.0 ? 1u : segments;
        for (unsigned k = 0; k < count; ++k) {
            const double phi = 2.0 * std::numbers::pi * k / segments;
            const double c = std::cos(phi);
            const double s = std::sin(phi);
            mesh.vertices.emplace_back(ring.x, ring.radius * c, ring.radius * s);
            if (withNormals)
                mesh.normals.emplace_back(ring.normalX, ring.normalRadial * c,
                                          ring.normalRadial * s);
        }
    }
}

void addTriangle(TmMeshComponent& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void addLine(TmMeshComponent& mesh, std::uint32_t a, std::uint32_t b) {
    mesh.indices.insert(mesh.indices.end(), {a, b});
}

}  // namespace

std::vector<ProfileRing> capsuleProfile(unsigned hemisphereRings, unsigned cylinderRings,
                                        double halfLength) {
    std::vector<ProfileRing> profile;
    const auto add = [&profile](ProfileRing ring) {
        if (!profile.empty() && profile.back().x == ring.x && profile.back().radius == ring.radius)
            return;
        profile.push_back(ring);
    };
    // theta: the angle from the cap's pole, pi/2 at the equator.
    const auto theta = [hemisphereRings](unsigned i) {
        return 0.5 * std::numbers::pi * i / hemisphereRings;
    };
    add({-halfLength - 1.0, 0.0, -1.0, 0.0});
    for (unsigned i = 1; i <= hemisphereRings; ++i) {
        const double c = i == hemisphereRings ? 0.0 : std::cos(theta(i));
        const double s = i == hemisphereRings ? 1.0 : std::sin(theta(i));
        add({-halfLength - c, s, -c, s});
    }
    for (unsigned j = 1; j <= cylinderRings; ++j)
        add({j == cylinderRings ? halfLength : -halfLength + 2.0 * halfLength * j / cylinderRings,
             1.0, 0.0, 1.0});
    for (unsigned i = hemisphereRings - 1; i >= 1; --i) {
        const double c = std::cos(theta(i));
        const double s = std::sin(theta(i));
        add({halfLength + c, s, c, s});
    }
    add({halfLength + 1.0, 0.0, 1.0, 0.0});
    return profile;
}

std::vector<ProfileRing> sphereProfile(unsigned rings) {
    std::vector<ProfileRing> profile{{-1.0, 0.0, -1.0, 0.0}};
    for (unsigned i = 1; i < rings; ++i) {
        const double theta = std::numbers::pi * i / rings;
        profile.push_back({-std::cos(theta), std::sin(theta), -std::cos(theta), std::sin(theta)});
    }
    profile.push_back({1.0, 0.0, 1.0, 0.0});
    return profile;
}

TmMeshComponent revolveSolid(const std::vector<ProfileRing>& profile, unsigned segments) {
    TmMeshComponent mesh;
    addVertices(mesh, profile, segments, true);
    const RingLayout rings = layout(profile, segments);
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
        for (unsigned k = 0; k < segments; ++k) {
            const std::uint32_t a0 = at(rings, profile, r, k, segments);
            const std::uint32_t a1 = at(rings, profile, r, k + 1, segments);
            const std::uint32_t b0 = at(rings, profile, r + 1, k, segments);
            const std::uint32_t b1 = at(rings, profile, r + 1, k + 1, segments);
            if (profile[r].radius != 0.0) addTriangle(mesh, a0, a1, b0);
            if (profile[r + 1].radius != 0.0) addTriangle(mesh, a1, b1, b0);
        }
    }
    return mesh;
}

TmMeshComponent revolveWireframe(const std::vector<ProfileRing>& profile, unsigned segments) {
    TmMeshComponent mesh;
    addVertices(mesh, profile, segments, false);
    const RingLayout rings = layout(profile, segments);
    for (std::size_t r = 0; r < profile.size(); ++r) {
        if (profile[r].radius == 0.0) continue;
        for (unsigned k = 0; k < segments; ++k)
            addLine(mesh, at(rings, profile, r, k, segments),
                    at(rings, profile, r, k + 1, segments));
    }
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
        for (unsigned k = 0; k < segments; ++k)
            addLine(mesh, at(rings, profile, r, k, segments),
                    at(rings, profile, r + 1, k, segments));
    }
    return mesh;
}

}  // namespace Tumbra::Geometry
