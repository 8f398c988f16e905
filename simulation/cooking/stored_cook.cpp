#include "simulation/cooking/stored_cook.h"

namespace Tumbra::Cooking {

bool hasCompleteCook(const TmMeshComponent& mesh) {
    return !mesh.convexIndices.empty() && !mesh.convexPolyVerts.empty() &&
           mesh.convexPlanes.size() == mesh.convexPolyVerts.size();
}

}  // namespace Tumbra::Cooking
