#pragma once

#include <string>

#include "archetypes/base/base_components.h"
#include "core/context/registry.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/graph/entity_validity.h"
#include "scene/graph/scene_graph.h"

/// The scene after start-up, with graph nodes valid only for entities that
/// are alive and not soft-removed.
class HierarchyFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Tumbra::Graph::setEntityValidity(&live);
    }

    void TearDown() override {
        Tumbra::Graph::setEntityValidity(nullptr);
        SceneFixture::TearDown();
    }

    static bool live(Tumbra::ecs::entity e) {
        return TmRegistry.valid(e) && !TmRegistry.get<TmRemovedComponent>(e).value;
    }

    static Tumbra::ecs::entity make(TmArchetype archetype, const std::string& name) {
        return Tumbra::Scene::create(archetype, name, Tumbra::ecs::null);
    }

    /// Soft-removes the entity as far as the graph can tell.
    static void markRemoved(Tumbra::ecs::entity e) {
        TmRegistry.get<TmRemovedComponent>(e).value = true;
        TmGlobals->get<TmSceneGraph>().setTopologyChanged();
    }
};
