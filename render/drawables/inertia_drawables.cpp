#include "render/drawables/inertia_drawables.h"

#include "core/components/geometry_description_component.h"
#include "core/components/rigid_component.h"
#include "core/context/registry.h"
#include "core/math/rotation.h"
#include "core/math/transform.h"
#include "core/shared/archetype_component.h"
#include "render/backend/immediate/immediate.h"
#include "render/drawables/drawable_lookups.h"

namespace Tumbra::Renderer3D {

void submitInertia(const TmSimulationSample& simulation) {
    Immediate::setLineThickness(1.0f);
    for (const auto& [body, transform] : simulation.transforms) {
        if (!Archetypes::isarchetype(body, TmArchetype::kMarker | TmArchetype::kPiece)) continue;
        const auto* rigid = TmRegistry.try_get<TmRigidComponent>(body);
        const auto* shape = TmRegistry.try_get<TmGeometryDescriptionComponent>(body);
        if (!rigid || !shape || Math::length(rigid->angularMass) == 0.0) continue;
        const Math::Matrix4d frame = transform.matrix *
                                     Math::translationMatrix(rigid->centerOfMass) *
                                     Math::toMatrix(rigid->centerOfMassRotation);
        const Math::Vector3d extents(shape->extents);
        const double mean = (extents.x + extents.y + extents.z) / 3.0;
        Immediate::setColor(ownColorOf(body));
        Immediate::Box(frame, Math::normalize(rigid->angularMass) * mean * 0.5);
    }
}

}  // namespace Tumbra::Renderer3D
