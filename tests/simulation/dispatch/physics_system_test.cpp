#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "core/api/physics.h"
#include "core/buffers/buffer_component.h"
#include "core/components/change_flags.h"
#include "core/components/solver_component.h"
#include "core/context/emplace_each.h"
#include "core/context/manipulator_state.h"
#include "core/logging/output_streams.h"
#include "simulation/dispatch/physics_system.h"
#include "simulation/rigid/rigid_fixture.h"

namespace {

namespace PhysicsSystem = Tumbra::PhysicsSystem;

using Dispatch = RigidFixture;

TEST_F(Dispatch, SolverTypesAreNamedByTheirTable) {
    const std::pair<std::int16_t, const char*> names[] = {
        {-2, "Unknown"},   {-1, "NoSimulation"}, {0, "PGS"},     {1, "TGS"},    {2, "ODEQuickstep"},
        {3, "ODEDantzig"}, {5, "Jolt"},          {6, "Unknown"}, {7, "Unknown"}};
    for (const auto& [type, name] : names)
        EXPECT_STREQ(PhysicsSystem::solverTypeName(type), name) << "type " << type;
}

TEST_F(Dispatch, UpdateRigidWarnsForTypesWithoutABackend) {
    const entity marker = boxMarker("m", at(Vector3d(0)), Vector3d(1));
    std::ostringstream warnings;
    Tumbra::setLoggingErrorStream(&warnings);
    for (const std::int16_t type : {2, 5, 7}) {  // stored values without a backend
        TmRegistry.get<TmSolverComponent>(solver).type = static_cast<TmSolverType>(type);
        EXPECT_EQ(PhysicsSystem::updateRigid(marker, solver), TmStatus::kSuccess);
    }
    Tumbra::setLoggingErrorStream(&std::cerr);
    EXPECT_EQ(warnings.str(), "updateRigid not yet implemented for ODEQuickstep\n"
                              "updateRigid not yet implemented for Jolt\n"
                              "updateRigid not yet implemented for Unknown\n");
    EXPECT_FALSE(TmRegistry.get<Tumbra::Physics::DynamicBodySlot>(marker)) << "no body made";

    TmRegistry.get<TmSolverComponent>(solver).type = TmSolverType::kWholeBodyControl;
    EXPECT_EQ(PhysicsSystem::updateRigid(marker, solver), TmStatus::kSuccess);
    EXPECT_TRUE(TmRegistry.get<Tumbra::Physics::DynamicBodySlot>(marker)) << "type 6 builds";
    EXPECT_GT(TmRegistry.get<TmRigidComponent>(marker).mass, 0.0f) << "and writes the mass back";
}

TEST_F(Dispatch, WrongEntitiesGetNeutralAnswers) {
    const entity group = make(TmArchetype::kGroup, "group");
    TmStatus status = TmStatus::kSuccess;
    EXPECT_EQ(PhysicsSystem::getMass(group, &status), 0.0);
    EXPECT_EQ(status, TmStatus::kFailure);
    status = TmStatus::kSuccess;
    EXPECT_EQ(PhysicsSystem::getCenterOfMass(group, &status), Vector3d(0.0));
    EXPECT_EQ(status, TmStatus::kFailure);

    status = TmStatus::kIgnored;
    const entity loose = make(TmArchetype::kMarker, "loose");
    EXPECT_EQ(PhysicsSystem::getMatrix(loose, &status), Matrix4d(1.0));
    EXPECT_EQ(status, TmStatus::kIgnored) << "no solver leaves the status alone";
}

TEST_F(Dispatch, OnlyPhysicsTypesAreBuiltAndTheNewSceneFlagIsAlwaysConsumed) {
    struct Case {
        std::int16_t type;
        bool built;
    };
    for (const Case c :
         {Case{-1, false}, Case{2, false}, Case{6, false}, Case{0, true}, Case{1, true}}) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        TmRegistry.get<Tumbra::Physics::SceneSlot>(solver).release();
        TmRegistry.get<TmSolverComponent>(solver).type = static_cast<TmSolverType>(c.type);
        Tumbra::emplaceMissing<Tumbra::TmNewSceneComponent>(solver).value = true;
        EXPECT_EQ(PhysicsSystem::simulate(solver, 1), TmStatus::kSuccess);
        EXPECT_FALSE(TmRegistry.get<Tumbra::TmNewSceneComponent>(solver).value);
        EXPECT_EQ(static_cast<bool>(TmRegistry.get<Tumbra::Physics::SceneSlot>(solver)), c.built);
    }
}

TEST_F(Dispatch, WholeBodyControlInLiveModeHandsItsFrameToTheBodies) {
    const entity m = boxMarker("m", at(Vector3d(0)), Vector3d(1));
    reset();
    auto& buffer = TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver);
    buffer.samples.resize(2);
    buffer.samples[1].transforms[m].matrix = at(Vector3d(0, 50, 0));
    buffer.samples[1].rigidStates[m];
    TmRegistry.get<TmSolverComponent>(solver).type = TmSolverType::kWholeBodyControl;
    auto& manipulator = TmGlobals->get<TmManipulator>();
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "Live Mode" : "playback");
        manipulator.active = live;
        manipulator.mode = TmMode::kLiveMode;
        EXPECT_EQ(PhysicsSystem::fetch(solver, 1), TmStatus::kSuccess);
        EXPECT_EQ(body(m).pose().getOrigin().y(), live ? 50.0 : 0.0);
        EXPECT_EQ(buffer.samples[1].transforms[m].matrix[3].y, 50.0) << "the sample is kept";
    }
}

TEST_F(Dispatch, RaycastsNormaliseTheirDirection) {
    const entity target = boxMarker("target", at(Vector3d(0, 0, 10)), Vector3d(2));
    reset();
    const TmRaycastHit hit =
        PhysicsSystem::raycast(solver, Vector3d(0.0), Vector3d(0, 0, 40), 100.0f);
    EXPECT_EQ(hit.entity, target);
    EXPECT_NEAR(hit.distance, 9.0, 0.1) << "in units, not in lengths of the direction";
}

TEST_F(Dispatch, TheExportsForwardWithoutALengthLimitOrStatus) {
    const entity far = boxMarker("far", at(Vector3d(0, 0, 5e6)), Vector3d(2));
    reset();
    const TmRaycastHit hit = TmPhysicsRaycast(solver, Vector3d(0.0), Vector3d(0, 0, 1));
    EXPECT_EQ(hit.entity, far);
    EXPECT_NEAR(hit.distance, 5e6 - 1.0, 1.0) << "any distance along the ray";
    EXPECT_NEAR(TmPhysicsGetMass(far), PhysicsSystem::getMass(far), 0.0);
    EXPECT_EQ(TmPhysicsGetMass(make(TmArchetype::kGroup, "group")), 0.0);
    EXPECT_FALSE(TmPhysicsIsKinematic(far));
}

}  // namespace
