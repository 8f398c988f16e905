#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/api/dot.h"
#include "core/api/lifecycle.h"
#include "core/api/physics.h"
#include "core/api/properties.h"
#include "core/api/render.h"
#include "core/api/scene.h"
#include "core/api/scene_frames.h"
#include "core/api/scene_states.h"
#include "core/api/selection.h"
#include "core/api/serialise.h"

// Calls a host makes before TmInit or after TmDestroy: none ends the process
// (each may throw); creating an entity and the default entities say which
// call and that the library is not initialised. Each test case runs in a
// process of its own.

namespace {

using Tumbra::ecs::entity;

struct Call {
    const char* name;
    std::function<void()> run;
};

const entity kSome{5};

std::vector<Call> calls() {
    return {
        {"TmSceneGetDefault", [] { (void)TmSceneGetDefault(TmDefault::kScene); }},
        {"TmSceneCreate solver",
         [] { (void)TmSceneCreate(TmArchetype::kSolver, "solver", Tumbra::ecs::null); }},
        {"TmSceneCreate marker",
         [] { (void)TmSceneCreate(TmArchetype::kMarker, "marker", Tumbra::ecs::null); }},
        {"TmSceneFindByName", [] { (void)TmSceneFindByName("x", TmArchetype::kAny); }},
        {"TmGetCurrentScene", [] { (void)TmGetCurrentScene(); }},
        {"TmSceneLs", [] { (void)TmSceneLs(TmArchetype::kAny, true); }},
        {"TmSceneDestroy", [] { (void)TmSceneDestroy(kSome); }},
        {"TmSceneRemove", [] { (void)TmSceneRemove(kSome); }},
        {"TmSceneValid", [] { (void)TmSceneValid(kSome); }},
        {"TmPropertyHas", [] { (void)TmPropertyHas(kSome, "mass"); }},
        {"TmCompute", [] { (void)TmCompute(kSome, "startState"); }},
        {"TmSceneSetCurrentFrame", [] { (void)TmSceneSetCurrentFrame(3, kSome); }},
        {"TmComputeSolverTime", [] { (void)TmComputeSolverTime(kSome); }},
        {"TmPhysicsSimulate", [] { (void)TmPhysicsSimulate(kSome, 1); }},
        {"TmSceneGetSelection", [] { (void)TmSceneGetSelection(TmArchetype::kAny); }},
        {"TmSerialiseToJson", [] { (void)TmSerialiseToJson(true, true, true); }},
        {"TmSceneToDot", [] { (void)TmSceneToDot("/dev/null", TmGraphType::kSceneGraph); }},
        {"TmMainNextFrame", [] { (void)TmMainNextFrame(); }},
        {"TmRenderViewportToBase64",
         [] {
             std::string out;
             (void)TmRenderViewportToBase64(out, 64);
         }},
    };
}

void expectNoAbort() {
    for (const Call& call : calls()) {
        SCOPED_TRACE(call.name);
        try {
            call.run();
        } catch (const std::exception&) {
            // Misuse may throw; it never aborts.
        }
    }
}

/// The calls that need the scene name themselves in what they throw.
void expectNamed() {
    for (const char* name : {"TmSceneCreate", "TmSceneGetDefault"}) {
        try {
            if (std::string(name) == "TmSceneCreate")
                (void)TmSceneCreate(TmArchetype::kSolver, "solver", Tumbra::ecs::null);
            else
                (void)TmSceneGetDefault(TmDefault::kTime);
            ADD_FAILURE() << name << " did not throw";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), std::string(name) + ": the library is not initialised "
                                                        "(before TmInit or after TmDestroy)");
        }
    }
}

}  // namespace

TEST(Misuse, CallsBeforeInit) {
    expectNoAbort();
    expectNamed();
}

TEST(Misuse, CallsAfterDestroy) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    (void)TmSceneCreate(TmArchetype::kSolver, "kept", Tumbra::ecs::null);
    ASSERT_EQ(TmDestroy(), TmStatus::kSuccess);
    expectNoAbort();
    expectNamed();
}
