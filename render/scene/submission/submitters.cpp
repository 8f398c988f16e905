#include "render/scene/submission/submitters.h"

#include "render/drawables/immediate_flush.h"
#include "render/drawables/limit_drawables.h"
#include "render/drawables/outline_drawables.h"
#include "render/drawables/shaded_drawables.h"
#include "render/drawables/wireframe_drawables.h"
#include "render/scene/meshes/drawable_meshes.h"

namespace Tumbra::Renderer3D {

SceneSubmitters defaultSceneSubmitters() {
    // The drawables not built yet submit nothing.
    SceneSubmitters table;
    table.updateLimitMeshes = updateLimitMeshes;
    table.updateShadedMeshes = updateShadedMeshes;
    table.submitInertia = [](const TmSimulationSample&) {};
    table.submitGhosting = [](TmOutputBufferComponent&, const Math::Matrix4d&, ecs::entity) {};
    table.submitShaded = submitShaded;
    table.submitWireframe = submitWireframe;
    table.submitOutline = submitOutline;
    table.submitAnimationOutline = submitAnimationOutline;
    table.submitAnimationShaded = submitAnimationShaded;
    table.submitPins = [](const TmAnimationSample&, const TmSimulationSample&,
                          const Math::Matrix4d&, ecs::entity) {};
    table.submitClusterConstraints = [](ecs::entity, float) {};
    table.updateTrajectoryMeshes = updateTrajectoryMeshes;
    table.submitTrajectories = [](ecs::entity) {};
    table.submitSceneScale = [](float) {};
    table.submitNoteAnimTrails = [](ecs::entity) {};
    table.submitEndEffectors = [](const TmAnimationSample&) {};
    table.submitContacts = [](const TmSimulationSample&, float, std::uint32_t, std::uint32_t) {};
    table.submitLimits = submitLimits;
    table.submitImmediate = submitImmediate;
    return table;
}

SceneSubmitters& sceneSubmitters() {
    static SceneSubmitters table = defaultSceneSubmitters();
    return table;
}

}  // namespace Tumbra::Renderer3D
