#pragma once

namespace Tumbra::Scene {

/// Makes the graphs test node validity with Tumbra::Scene::valid and the
/// property block test an entity's dirty mask with Tumbra::Scene::isDirty.
void installStateHooks();

}  // namespace Tumbra::Scene
