#pragma once

#include <string>

#include "core/buffers/buffer_component.h"
#include "core/components/rest_component.h"
#include "core/components/scale_component.h"
#include "core/components/time_component.h"
#include "core/math/transform.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/entity_printer.h"
#include "scene/entities/scene_fixture.h"

/// The default scene, and a solver with its time, rest matrix and three empty
/// buffers, of which the marker "hip" is a member.
class RecordedScene : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        solver = make(TmArchetype::kSolver, "rSolver");
        TmRegistry.get<TmRestComponent>(solver).matrix = solverRest;
        hip = make(TmArchetype::kMarker, "hip");
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(hip, solver));
    }

    static Tumbra::ecs::entity make(TmArchetype archetype, const std::string& name) {
        return Tumbra::Scene::create(archetype, name, Tumbra::ecs::null);
    }

    Tumbra::TmAnimationBufferComponent& animation() {
        return TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver);
    }
    Tumbra::TmSimulationBufferComponent& simulation() {
        return TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver);
    }
    Tumbra::TmOutputBufferComponent& output() {
        return TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver);
    }
    TmTimeComponent& time() { return TmRegistry.get<TmTimeComponent>(solver); }

    /// Writes the matrix of the entity into sample i of the buffer, which
    /// grows to hold it; the sample becomes kActive.
    template <typename Buffer>
    static void record(Buffer& buffer, std::size_t i, Tumbra::ecs::entity entity,
                       const Tumbra::Math::Matrix4d& m) {
        if (buffer.samples.size() <= i) buffer.samples.resize(i + 1);
        buffer.samples[i].transforms[entity].matrix = m;
        buffer.samples[i].state = TmSampleState::kActive;
    }

    /// A translation by (x, 0, 0).
    static Tumbra::Math::Matrix4d at(double x) {
        return Tumbra::Math::translationMatrix(Tumbra::Math::Vector3d(x, 0, 0));
    }

    /// One warning of the "Scene" logger as the log shows it.
    static std::string warning(const std::string& text) {
        return "[Scene] [warning] " + text + "\n";
    }
    static std::string of(Tumbra::ecs::entity entity) { return Tumbra::Scene::describe(entity); }

    const Tumbra::Math::Matrix4d solverRest =
        Tumbra::Math::translationMatrix(Tumbra::Math::Vector3d(0, 5, 0));
    Tumbra::ecs::entity solver{Tumbra::ecs::null};
    Tumbra::ecs::entity hip{Tumbra::ecs::null};
};
