#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <queue>
#include <span>
#include <utility>
#include <vector>

#include "simulation/bullet/hull_computer.h"

namespace Tumbra::Physics {

/// A closed triangulated surface grown by one point at a time, farthest point
/// first, as in Quickhull: every candidate point lies outside one face (its
/// conflict face) or has been dropped as inside; a new point replaces the
/// faces it sees by a fan from their horizon, and the candidates of those
/// faces move to the fan. It chooses the points of a reduced hull; the hull
/// is computed from the chosen points afterwards.
class GrowingSurface {
public:
    /// The surface of `hull` (its polygons split into fans), with the
    /// candidates lying more than `tolerance` outside a face.
    GrowingSurface(const PolygonHull& hull, std::span<const Math::Vector3d> points,
                   std::span<const std::size_t> candidates, double tolerance);

    std::size_t faceCount() const { return alive_.size(); }
    /// A closed triangulated surface has F / 2 + 2 vertices.
    std::size_t vertexCount() const { return alive_.size() / 2 + 2; }

    /// The candidate farthest outside its face, or none when every point lies
    /// within the tolerance.
    std::optional<std::size_t> farthest();

    /// Adds the farthest candidate. False, with the surface as it was, when
    /// rounding makes the faces it sees no disc.
    bool addFarthest();

    /// The candidates still outside.
    std::vector<std::size_t> candidates() const;

private:
    struct Face {
        std::array<std::size_t, 3>
            v;                    ///< vertex positions' indices, counter-clockwise from outside
        std::array<int, 3> next;  ///< the face across edge v[e] → v[e + 1]
        Math::Vector4d plane;     ///< outward unit normal and d
        std::vector<std::size_t> outside;  ///< candidates of this face
        double farthest = 0.0;             ///< the largest height of those
        std::size_t farthestPoint = 0;
    };
    /// A horizon edge a → b with the face outside it.
    struct Edge {
        std::size_t a, b;
        int outside;
    };

    double height(const Face& face, std::size_t point) const;
    /// Gives each candidate to the face it lies farthest outside of, among `faces`.
    void assign(std::span<const std::size_t> candidates, std::span<const int> faces);
    std::vector<int> visibleFrom(int face, std::size_t point, std::vector<char>& visible) const;
    static bool singleLoop(const std::vector<Edge>& horizon);

    std::span<const Math::Vector3d> points_;
    double tolerance_;
    std::vector<Math::Vector3d> vertices_;  ///< the surface's vertex positions
    std::vector<Face> faces_;               ///< every face made, the replaced ones included
    std::vector<int> alive_;                ///< the faces of the surface
    std::priority_queue<std::pair<double, int>> byFarthest_;  ///< faces, stale entries included
};

}  // namespace Tumbra::Physics
