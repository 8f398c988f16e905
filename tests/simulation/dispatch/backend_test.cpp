#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/components/solver_component.h"
#include "core/context/manipulator_state.h"
#include "simulation/dispatch/backend.h"
#include "simulation/physics_fixture.h"
#include "simulation/world/fetch_restore.h"
#include "simulation/world/stepping.h"
#include "wbc/system/rbdyn_system.h"
#include "wbc/system/wbc_system.h"

namespace {

namespace Tb = Tumbra;
using Tb::PhysicsSystem::Backend;
using Tb::PhysicsSystem::BackendKind;

using Reset = Tb::PhysicsSystem::BackendSteps<>::Step;
using Frame = Tb::PhysicsSystem::BackendSteps<std::int32_t>::Step;

/// One row as the frame driver sees it: the kind, and the steps of each
/// operation in the order they run.
struct Row {
    BackendKind kind;
    bool scene;
    bool buildsBodies;
    std::array<Reset, 2> reset;
    std::array<Frame, 2> simulate;
    std::array<Frame, 2> fetch;
    std::array<Frame, 2> restore;
};

const Row kOff{BackendKind::kOff, false, true, {}, {}, {}, {}};
const Row kNone{BackendKind::kNone, false, false, {}, {}, {}, {}};
const Row kRigid{BackendKind::kRigid,
                 true,
                 true,
                 {&Tb::PhysXSystem::reset},
                 {&Tb::PhysXSystem::simulate},
                 {&Tb::PhysXSystem::fetch},
                 {&Tb::PhysXSystem::restore}};
const Row kWholeBody{BackendKind::kWholeBody,
                     false,
                     true,
                     {&Tb::WBCSystem::reset},
                     {&Tb::WBCSystem::simulate},
                     {&Tb::WBCSystem::fetch},
                     {&Tb::WBCSystem::restore}};
const Row kLiveWholeBody{BackendKind::kLiveWholeBody,
                         true,
                         true,
                         {&Tb::WBCSystem::reset},
                         {&Tb::WBCSystem::simulate},
                         {&Tb::WBCSystem::fetch, &Tb::PhysXSystem::restore},
                         {&Tb::PhysXSystem::restore, &Tb::WBCSystem::restore}};

using Backends = PhysicsFixture;

// Every solver type, in playback and in Live Mode, takes its row; the
// models are updated from the fetched sample the same way in every row.
TEST_F(Backends, EachTypeAndModeTakesItsRow) {
    struct Case {
        std::int16_t type;
        const Row* playback;
        const Row* live;
    };
    const Case cases[] = {
        {-2, &kNone, &kRigid}, {-1, &kOff, &kRigid}, {0, &kRigid, &kRigid},
        {1, &kRigid, &kRigid}, {2, &kNone, &kRigid}, {3, &kNone, &kRigid},
        {4, &kNone, &kRigid},  {5, &kNone, &kRigid}, {6, &kWholeBody, &kLiveWholeBody},
        {7, &kNone, &kRigid}};
    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.mode = TmMode::kLiveMode;
    for (const Case& c : cases) {
        TmRegistry.get<TmSolverComponent>(solver).type = static_cast<TmSolverType>(c.type);
        for (const bool live : {false, true}) {
            SCOPED_TRACE("type " + std::to_string(c.type) + (live ? " in Live Mode" : ""));
            manipulator.active = live;
            const Row& want = live ? *c.live : *c.playback;
            const Backend& got = Tb::PhysicsSystem::backendOf(solver);
            EXPECT_EQ(got.kind, want.kind);
            EXPECT_EQ(got.scene, want.scene);
            EXPECT_EQ(got.buildsBodies, want.buildsBodies);
            EXPECT_EQ(got.resetSteps.steps, want.reset);
            EXPECT_EQ(got.simulateSteps.steps, want.simulate);
            EXPECT_EQ(got.fetchSteps.steps, want.fetch);
            EXPECT_EQ(got.restoreSteps.steps, want.restore);
            EXPECT_EQ(got.updateModelsSteps.steps,
                      (std::array<Frame, 2>{&Tb::RBDynSystem::update, &Tb::RBDynSystem::fetch}));
        }
    }
}

}  // namespace
