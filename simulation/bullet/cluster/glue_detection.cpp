// Glue between the pieces of a cluster: hull vertices of two pieces within
// the glue distance d of each other glue the two. A uniform grid of cell size
// max(d, 1e-6) with a 27-cell neighbourhood finds the close pairs; every
// vertex is looked up before it is inserted, so each pair of vertices from
// different pieces counts once.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/logging/loggers.h"
#include "core/math/vector.h"
#include "simulation/bullet/cluster/cluster_internals.h"
#include "simulation/world/cluster_physics.h"

namespace Tumbra::cluster {

namespace {

constexpr double kSmallestCell = 1e-6;
constexpr double kTiny = 1e-6;
/// Piece indices of the glue are 16-bit: later pieces get no glue.
constexpr std::size_t kMostGluedPieces = std::numeric_limits<std::uint16_t>::max() + 1u;

struct Cell {
    std::int32_t x, y, z;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct CellHash {
    std::size_t operator()(const Cell& cell) const {
        std::uint64_t h = 0;
        for (const std::int32_t c : {cell.x, cell.y, cell.z}) {
            const auto k = static_cast<std::uint64_t>(static_cast<std::int64_t>(c));
            h ^= k + 0x9e3779b9u + (h << 6) + (h >> 2);
        }
        return static_cast<std::size_t>(h);
    }
};

struct CellVertex {
    std::uint16_t piece;
    Math::Vector3d position;  ///< scaled cluster space
};

/// What the close vertex pairs of two pieces add up to.
struct Contact {
    Math::Vector3d midpoints{0.0};
    Math::Vector3d directions{0.0};  ///< unit vectors from the lower piece's vertex
    std::int32_t count = 0;
};

Cell cellOf(const Math::Vector3d& w, double size) {
    return {static_cast<std::int32_t>(std::floor(w.x / size)),
            static_cast<std::int32_t>(std::floor(w.y / size)),
            static_cast<std::int32_t>(std::floor(w.z / size))};
}

/// Every component below 1e-6 in magnitude.
bool tiny(const Math::Vector3d& v) {
    return Math::isZero(v, kTiny);
}

Math::Vector3d centroidOf(const TmClusterPieces& pieces, std::size_t p) {
    return p < pieces.centroids.size() ? pieces.centroids[p] : Math::Vector3d(0.0);
}

/// The joint frame of the glue between a and b: x from a's centroid to b's,
/// y from the mean direction with x removed, z = x × y; the anchor at the
/// mean midpoint.
Math::Matrix4d frameOf(const TmClusterPieces& pieces, std::size_t a, std::size_t b,
                       const Contact& contact) {
    const Math::Vector3d anchor = contact.midpoints / static_cast<double>(contact.count);
    Math::Vector3d x = pieces.scale * centroidOf(pieces, b) - pieces.scale * centroidOf(pieces, a);
    x = tiny(x) ? Math::Vector3d(1.0, 0.0, 0.0) : Math::normalize(x);
    Math::Vector3d t = contact.directions - Math::dot(contact.directions, x) * x;
    t = tiny(t) ? fallbackNormal(x) : Math::normalize(t);
    Math::Vector3d y = Math::cross(t, x);
    if (tiny(y)) y = Math::cross(fallbackNormal(x), x);
    y = Math::normalize(y);
    const Math::Vector3d z = Math::normalize(Math::cross(x, y));
    Math::Matrix4d frame(1.0);
    frame[0] = Math::Vector4d(x, 0.0);
    frame[1] = Math::Vector4d(y, 0.0);
    frame[2] = Math::Vector4d(z, 0.0);
    frame[3] = Math::Vector4d(anchor, 1.0);
    return frame;
}

/// The close vertex pairs of every two pieces, by (lower, higher) piece.
std::map<std::pair<std::uint16_t, std::uint16_t>, Contact> contactsOf(const TmClusterPieces& pieces,
                                                                      double d) {
    const double size = std::max(d, kSmallestCell);
    std::unordered_map<Cell, std::vector<CellVertex>, CellHash> grid;
    std::map<std::pair<std::uint16_t, std::uint16_t>, Contact> contacts;
    const std::size_t count = std::min<std::size_t>(pieces.hulls.size(), kMostGluedPieces);
    if (pieces.hulls.size() > kMostGluedPieces)
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kPhysicsSystem)
            << "Cluster pieces past " << kMostGluedPieces << " get no glue" << std::endl;
    for (std::size_t index = 0; index < count; ++index) {
        const auto p = static_cast<std::uint16_t>(index);
        const Math::Vector3d offset = pieces.scale * centroidOf(pieces, p);
        for (const Math::Vector3d& v : pieces.hulls[p].vertices) {
            const Math::Vector3d w = pieces.scale * v + offset;
            const Cell cell = cellOf(w, size);
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dz = -1; dz <= 1; ++dz) {
                        const auto found = grid.find({cell.x + dx, cell.y + dy, cell.z + dz});
                        if (found == grid.end()) continue;
                        for (const CellVertex& other : found->second) {
                            const double distance = Math::length(w - other.position);
                            if (other.piece == p || distance > d) continue;
                            const bool lower = p < other.piece;
                            Contact& contact =
                                contacts[{lower ? p : other.piece, lower ? other.piece : p}];
                            contact.midpoints += (w + other.position) * 0.5;
                            if (distance > kTiny)
                                contact.directions += Math::normalize(lower ? other.position - w
                                                                            : w - other.position);
                            ++contact.count;
                        }
                    }
            grid[cell].push_back({p, w});
        }
    }
    return contacts;
}

}  // namespace

Math::Vector3d fallbackNormal(const Math::Vector3d& axis) {
    for (const Math::Vector3d& candidate :
         {Math::Vector3d(0, 1, 0), Math::Vector3d(0, 0, 1), Math::Vector3d(1, 0, 0)}) {
        const Math::Vector3d v = candidate - Math::dot(candidate, axis) * axis;
        if (!tiny(v)) return Math::normalize(v);
    }
    return Math::Vector3d(0, 1, 0);
}

void detectGlue(const TmClusterPieces& pieces, TmClusterConstraints& glue) {
    TmClusterConstraints fresh;
    fresh.glueStrength = glue.glueStrength;
    fresh.glueDistance = glue.glueDistance;
    fresh.selfCollide = glue.selfCollide;
    fresh.propagateBreakage = glue.propagateBreakage;
    fresh.breakMethod = glue.breakMethod;
    glue = std::move(fresh);
    if (!(glue.glueStrength > 0.0f)) return;
    const double d = std::max(static_cast<double>(glue.glueDistance), 0.0);
    for (const auto& [pair, contact] : contactsOf(pieces, d)) {
        if (contact.count == 0) continue;
        glue.pieceA.push_back(pair.first);
        glue.pieceB.push_back(pair.second);
        glue.frames.push_back(frameOf(pieces, pair.first, pair.second, contact));
        glue.forceStrength.push_back(glue.glueStrength);
        glue.torqueStrength.push_back(glue.glueStrength);
        glue.broken.push_back(false);
        ++glue.count;
    }
}

}  // namespace Tumbra::cluster
