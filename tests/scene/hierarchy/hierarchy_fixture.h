#pragma once

#include <string>

#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"

/// The scene after start-up.
class HierarchyFixture : public SceneFixture {
protected:
    static Tumbra::ecs::entity make(TmArchetype archetype, const std::string& name) {
        return Tumbra::Scene::create(archetype, name, Tumbra::ecs::null);
    }
};
