#pragma once

#include <cfloat>
#include <vector>

#include "archetypes/cluster/cluster.h"
#include "archetypes/cluster/cluster_meshes.h"
#include "core/buffers/sample_types.h"
#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "scene/frames/frames.h"
#include "simulation/bullet/conversions.h"
#include "simulation/physics_fixture.h"
#include "simulation/simulation_test_util.h"
#include "simulation/world/cluster_physics.h"
#include "simulation/world/cluster_state.h"

/// A solver with cluster members built by its scene reset, stepped frame by
/// frame as the solver steps: the frame's update, then per substep a world
/// step and the breakage pass, then the frame's sample.
class ClusterPhysicsFixture : public PhysicsFixture {
protected:
    using Vector3d = Tumbra::Math::Vector3d;
    using PxClusterState = Tumbra::PxClusterState;
    using TmSimulationSample = Tumbra::TmSimulationSample;

    void SetUp() override {
        PhysicsFixture::SetUp();
        TmRegistry.get<TmSolverComponent>(solver).gravity = Vector3d(0, -9.82, 0);
    }

    /// A cluster member of the mesh with its start state computed.
    entity cluster(const TmMesh& mesh, double glueStrength, TmBreakMethod method) {
        const entity e = make(TmArchetype::kCluster, "cluster");
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(e, solver));
        TmPropertyBlock& properties = block(e);
        properties.setMesh("inputMesh", mesh);
        properties.setScalar("glueStrength", glueStrength);
        properties.setEnum("breakMethod", static_cast<short>(method));
        Tumbra::TmCluster::computeStartState(e, host);
        return e;
    }

    template <typename T>
    static T& get(entity e) {
        return TmRegistry.get<T>(e);
    }
    static PxClusterState& state(entity e) { return get<PxClusterState>(e); }

    /// The world's gravity: the solver's.
    void gravityOn() const {
        scene().world().setGravity(Tumbra::Physics::toBt(get<TmSolverComponent>(solver).gravity));
    }

    /// A frame's time T, s.
    double frameTime() const { return Tumbra::Scene::getDeltaTime(solver); }

    /// One frame of `substeps` steps; `beforeStep(i)` runs before step i. The
    /// frame's sample is recorded.
    template <typename BeforeStep>
    TmSimulationSample frame(int substeps, BeforeStep beforeStep) {
        const double dt = frameTime() / substeps;
        Tumbra::cluster::updateComponents(solver);
        for (int i = 0; i < substeps; ++i) {
            beforeStep(i);
            scene().world().stepSimulation(dt, 0, dt);
            Tumbra::cluster::updateBreakage(solver, dt);
        }
        TmSimulationSample sample;
        Tumbra::cluster::writeToSample(solver, sample);
        return sample;
    }
    TmSimulationSample frame(int substeps = 4) {
        return frame(substeps, [](int) {});
    }

    static std::size_t brokenCount(entity e) {
        const std::vector<bool>& broken = get<TmClusterConstraints>(e).broken;
        return static_cast<std::size_t>(std::count(broken.begin(), broken.end(), true));
    }
};
