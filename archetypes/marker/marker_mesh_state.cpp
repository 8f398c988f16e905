#include <algorithm>

#include "archetypes/marker/marker.h"
#include "core/components/change_flags.h"
#include "core/components/geometry_description_component.h"
#include "core/context/registry.h"
#include "core/host/interface.h"

namespace Tumbra {

namespace {

constexpr float kSmallestRadius = 1e-9f;  ///< scene units

}  // namespace

void TmMarker::computeMeshState(ecs::entity entity) {
    TmGeometryDescriptionComponent description;
    description.type = TmGeometryType::kSphere;
    description.radius =
        std::max(static_cast<float>(Host::getInterface()->getLinear(entity, "shapeRadius")),
                 kSmallestRadius);
    TmRegistry.replace<TmGeometryDescriptionComponent>(entity, description);
    TmRegistry.replace<TmMeshChangedComponent>(entity, true, true);
}

}  // namespace Tumbra
