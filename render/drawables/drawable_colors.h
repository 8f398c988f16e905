#pragma once

#include <cstdint>

#include "core/components/cluster_pieces.h"
#include "core/ecs/entity.h"
#include "core/shared/color.h"

// The colours a body (a marker or a fracture cluster's piece) is drawn in,
// from its own colour, the selection, the hovered entity, the mode, its
// simulation state and its display type. Pure readers of the registry
// context; host thread only.
namespace Tumbra::Renderer3D {

/// The fill and outline colours of a body, and whether it may be lit.
struct DrawableColors {
    TmColor color;         ///< fill (shaded surface, wire lines)
    TmColor outlineColor;  ///< outline and accents
    bool lit = true;
};

namespace Colors {
inline constexpr TmColor kInactive{0.1f, 0.1f, 0.1f, 1.0f};
inline constexpr TmColor kQuietOutline{0.2f, 0.2f, 0.2f, 1.0f};
inline constexpr TmColor kMaskedOutline{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr TmColor kSelection{0.263f, 1.0f, 0.639f, 1.0f};
inline constexpr TmColor kPendingMesh{1.0f, 0.0f, 1.0f, 1.0f};
}  // namespace Colors

/// The colour's brightness (HSV value) times k without a cap; hue and
/// saturation kept, alpha 1.
TmColor scaledFree(const TmColor& color, float k);

/// The body's colours within its solver.
DrawableColors _computeColor(ecs::entity body, ecs::entity solver);

/// The colours of piece `index` (from 0) of a cluster: the cluster's hue
/// stepped by the pieces' hue shift per piece, wrapped at 250 degrees.
DrawableColors _computeClusterColor(ecs::entity cluster, ecs::entity solver,
                                    const TmClusterPieces& pieces, std::uint64_t index);

/// The manipulator is active in Live or Performance mode.
bool _liveOrPerformanceMode();

}  // namespace Tumbra::Renderer3D
