#pragma once

#include <cstdint>
#include <string>

#include "core/logging/loggers.h"
#include "scene/connections/member_caches.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/graph/scene_graph.h"

/// The default scene, a solver and a marker that is its member, with the
/// "Scene" logger writing every level.
class StatesFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        EXPECT_EQ(TmStatus::kSuccess,
                  Tumbra::Logging::setLevel(TmLoggingLevel::kTrace, TmLoggingName::kScene));
        solver = make(TmArchetype::kSolver, "rSolver");
        marker = make(TmArchetype::kMarker, "hip");
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(marker, solver));
        TmRegistry.get<TmMembersChangedComponent>(solver).value = false;
    }

    static Tumbra::ecs::entity make(TmArchetype archetype, const std::string& name) {
        return Tumbra::Scene::create(archetype, name, Tumbra::ecs::null);
    }

    /// The entity's 32-bit value as the log messages show it.
    static std::string number(Tumbra::ecs::entity entity) {
        return std::to_string(static_cast<std::uint32_t>(entity));
    }

    static std::uint64_t node(Tumbra::ecs::entity entity) {
        return TmRegistry.get<std::uint64_t>(entity);
    }

    /// Makes `parent` the scene-graph parent of `child`.
    static void parent(Tumbra::ecs::entity child, Tumbra::ecs::entity parent) {
        EXPECT_EQ(TmStatus::kSuccess,
                  TmGlobals->get<TmSceneGraph>().setParent(node(child), node(parent)));
    }

    bool logged(const std::string& text) const { return records().find(text) != std::string::npos; }

    Tumbra::ecs::entity solver{};
    Tumbra::ecs::entity marker{};
};
