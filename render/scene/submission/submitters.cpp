#include "render/scene/submission/submitters.h"

#include "render/drawables/contact_drawables.h"
#include "render/drawables/end_effector_drawables.h"
#include "render/drawables/ghost_drawables.h"
#include "render/drawables/glue_drawables.h"
#include "render/drawables/immediate_flush.h"
#include "render/drawables/inertia_drawables.h"
#include "render/drawables/limit_drawables.h"
#include "render/drawables/outline_drawables.h"
#include "render/drawables/pin_drawables.h"
#include "render/drawables/scene_scale_drawable.h"
#include "render/drawables/shaded_drawables.h"
#include "render/drawables/trail_drawables.h"
#include "render/drawables/trajectory_drawables.h"
#include "render/drawables/wireframe_drawables.h"
#include "render/scene/meshes/drawable_meshes.h"

namespace Tumbra::Renderer3D {

SceneSubmitters defaultSceneSubmitters() {
    SceneSubmitters table;
    table.updateLimitMeshes = updateLimitMeshes;
    table.updateShadedMeshes = updateShadedMeshes;
    table.submitInertia = submitInertia;
    table.submitGhosting = submitGhosting;
    table.submitShaded = submitShaded;
    table.submitWireframe = submitWireframe;
    table.submitOutline = submitOutline;
    table.submitAnimationOutline = submitAnimationOutline;
    table.submitAnimationShaded = submitAnimationShaded;
    table.submitPins = submitPins;
    table.submitClusterConstraints = submitClusterConstraints;
    table.updateTrajectoryMeshes = updateTrajectoryMeshes;
    table.submitTrajectories = submitTrajectories;
    table.submitSceneScale = submitSceneScale;
    table.submitNoteAnimTrails = submitNoteAnimTrails;
    table.submitEndEffectors = submitEndEffectors;
    table.submitContacts = submitContacts;
    table.submitLimits = submitLimits;
    table.submitImmediate = submitImmediate;
    return table;
}

SceneSubmitters& sceneSubmitters() {
    // Process-wide: the table is code, not a renderer's state.
    static SceneSubmitters table = defaultSceneSubmitters();
    return table;
}

}  // namespace Tumbra::Renderer3D
