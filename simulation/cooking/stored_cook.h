#pragma once

#include "core/components/mesh_component.h"

namespace Tumbra::Cooking {

/// Whether the mesh holds a complete stored hull: polygon indices and counts,
/// and one plane per polygon count.
bool hasCompleteCook(const TmMeshComponent& mesh);

}  // namespace Tumbra::Cooking
