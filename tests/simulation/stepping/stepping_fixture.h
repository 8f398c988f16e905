#pragma once

#include <string>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "simulation/rigid/rigid_fixture.h"
#include "simulation/world/fetch_restore.h"
#include "simulation/world/stepping.h"

/// A solver whose frames are stepped and fetched as its frame driver does:
/// the members' rest poses in animation sample 0, the simulation buffer's
/// sample 0 naming the bodies to record.
class SteppingFixture : public RigidFixture {
protected:
    void SetUp() override {
        RigidFixture::SetUp();
        TmRegistry.get<TmSolverComponent>(solver).substeps = 8;
    }

    /// The scene built, sample 0 listing every marker and recording the start.
    void start() {
        reset();
        auto& buffer = TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver);
        buffer.samples.assign(1, {});
        for (const entity marker : markers) buffer.samples[0].transforms[marker];
        Tumbra::PhysXSystem::fetch(solver, 0);
    }

    /// Frames first to last, each simulated then fetched.
    void run(int first, int last) const {
        for (int frame = first; frame <= last; ++frame) {
            Tumbra::PhysXSystem::simulate(solver, frame);
            Tumbra::PhysXSystem::fetch(solver, frame);
        }
    }

    /// A box member, remembered for the samples.
    entity link(const std::string& name, const Vector3d& at, const Vector3d& extents) {
        markers.push_back(boxMarker(name, this->at(at), extents));
        return markers.back();
    }

    /// A tip hanging by a D6 joint from a kinematic root (markers[0]).
    entity hangingTip() {
        const entity root = link("root", Vector3d(0), Vector3d(1));
        const entity tip = link("tip", Vector3d(2, 0, 0), Vector3d(1));
        TmRegistry.get<TmJointComponent>(tip) = TmJointComponent{.parent = root, .child = tip};
        inputs(root).kinematic = true;
        return tip;
    }

    /// The animation sample's rigid record of the marker (the frame's inputs).
    TmRigidComponent& inputs(entity marker) const {
        return TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[0].rigids[marker];
    }

    const Tumbra::TmSimulationSample& recorded(int frame) const {
        return TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver).samples.at(
            static_cast<std::size_t>(frame));
    }

    std::vector<entity> markers;
};
