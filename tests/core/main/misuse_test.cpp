#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/api/commands.h"
#include "core/api/context.h"
#include "core/api/dot.h"
#include "core/api/hierarchy.h"
#include "core/api/input.h"
#include "core/api/lifecycle.h"
#include "core/api/manipulator.h"
#include "core/api/physics.h"
#include "core/api/properties.h"
#include "core/api/render.h"
#include "core/api/render_immediate.h"
#include "core/api/report.h"
#include "core/api/scene.h"
#include "core/api/scene_frames.h"
#include "core/api/scene_states.h"
#include "core/api/selection.h"
#include "core/api/serialise.h"

// Calls a host makes before TmInit or after TmDestroy: none ends the process
// (each may throw); those that need the running library say which call and
// that the library is not initialised. Each test case runs in a process of
// its own.

namespace {

using Tumbra::ecs::entity;

struct Call {
    const char* name;
    std::function<void()> run;
    /// Reaches only what TmDestroy leaves (the context state, the event
    /// dispatcher): refused before TmInit alone.
    bool keptAfterDestroy = false;
};

const entity kSome{5};

/// Calls that may throw what the layer below says.
std::vector<Call> calls() {
    return {
        {"TmSceneCreate marker",
         [] { (void)TmSceneCreate(TmArchetype::kMarker, "marker", Tumbra::ecs::null); }},
        {"TmSceneFindByName", [] { (void)TmSceneFindByName("x", TmArchetype::kAny); }},
        {"TmSceneLs", [] { (void)TmSceneLs(TmArchetype::kAny, true); }},
        {"TmSceneDestroy", [] { (void)TmSceneDestroy(kSome); }},
        {"TmSceneValid", [] { (void)TmSceneValid(kSome); }},
        {"TmPropertyHas", [] { (void)TmPropertyHas(kSome, "mass"); }},
        {"TmCompute", [] { (void)TmCompute(kSome, "startState"); }},
        {"TmSceneSetCurrentFrame", [] { (void)TmSceneSetCurrentFrame(3, kSome); }},
        {"TmComputeSolverTime", [] { (void)TmComputeSolverTime(kSome); }},
        {"TmPhysicsSimulate", [] { (void)TmPhysicsSimulate(kSome, 1); }},
        {"TmMainNextFrame", [] { (void)TmMainNextFrame(); }},
    };
}

/// Calls that need the running library: each throws std::logic_error
/// "<name>: the library is not initialised (...)" before TmInit, and after
/// TmDestroy unless it is kept.
std::vector<Call> namedCalls() {
    using Tumbra::Math::Matrix4d;
    using Tumbra::Math::Vector3d;
    return {
        {"TmSceneGetDefault", [] { (void)TmSceneGetDefault(TmDefault::kScene); }},
        {"TmSceneCreate",
         [] { (void)TmSceneCreate(TmArchetype::kSolver, "s", Tumbra::ecs::null); }},
        {"TmSceneClear", [] { (void)TmSceneClear(); }},
        {"TmSceneRemove", [] { (void)TmSceneRemove(kSome); }},
        {"TmSceneGetRoots", [] { (void)TmSceneGetRoots(kSome); }},
        {"TmSceneToDot", [] { (void)TmSceneToDot("/dev/null", TmGraphType::kSceneGraph); }},
        {"TmGetCurrentScene", [] { (void)TmGetCurrentScene(); }},
        {"TmSetCurrentScene", [] { (void)TmSetCurrentScene(kSome); }},
        {"TmGetContextState", [] { (void)TmGetContextState(); }, true},
        {"TmSetContextState", [] { (void)TmSetContextState(TmContextState::kIdle); }, true},
        {"TmUnsetContextState", [] { (void)TmUnsetContextState(TmContextState::kIdle); }, true},
        {"TmGetEvaluatorHint", [] { (void)TmGetEvaluatorHint(); }, true},
        {"TmGetEvaluationMode", [] { (void)TmGetEvaluationMode(); }, true},
        {"TmGetMode", [] { (void)TmGetMode(); }},
        {"TmSetMode", [] { (void)TmSetMode(TmMode::kLiveMode); }},
        {"TmIsZAxisUp", [] { (void)TmIsZAxisUp(); }},
        {"TmSceneGetSelection", [] { (void)TmSceneGetSelection(TmArchetype::kAny); }},
        {"TmSceneSetSelection", [] { (void)TmSceneSetSelection({kSome}); }},
        {"TmDeselect", [] { (void)TmDeselect(kSome); }},
        {"TmDeselectAll", [] { (void)TmDeselectAll(); }},
        {"TmPropertyGetEdges", [] { (void)TmPropertyGetEdges(); }},
        {"TmPropertyGetPayload", [] { (void)TmPropertyGetPayload(0); }},
        {"TmExecuteCommand", [] { (void)TmExecuteCommand("x"); }, true},
        {"TmEnqueueCommand", [] { (void)TmEnqueueCommand("x"); }, true},
        {"TmSerialiseToJson", [] { (void)TmSerialiseToJson(true, true, true); }},
        {"TmSerialiseManipulatorToJson", [] { (void)TmSerialiseManipulatorToJson(false); }},
        {"TmReport", [] { (void)TmReport(); }},
        {"TmManipulatorEnter", [] { (void)TmManipulatorEnter(); }},
        {"TmManipulatorExit", [] { (void)TmManipulatorExit(); }},
        {"TmKeyboardPressed", [] { TmKeyboardPressed({}); }},
        {"TmKeyboardReleased", [] { TmKeyboardReleased({}); }},
        {"TmKeyboardRepeated", [] { TmKeyboardRepeated({}); }},
        {"TmKeyboardChar", [] { TmKeyboardChar({}); }},
        {"TmMousePressed", [] { TmMousePressed({}); }},
        {"TmMouseReleased", [] { TmMouseReleased({}); }},
        {"TmMouseMoved", [] { TmMouseMoved({}); }},
        {"TmMouseScrolled", [] { TmMouseScrolled({}); }},
        {"TmMouseRaycast", [] { (void)TmMouseRaycast(); }},
        {"TmRenderInit", [] { (void)TmRenderInit(nullptr); }},
        {"TmRenderBegin", [] { (void)TmRenderBegin(true); }},
        {"TmRender", [] { (void)TmRender(true); }},
        {"TmRenderEnd", [] { (void)TmRenderEnd(true); }},
        {"TmRenderTest", [] { (void)TmRenderTest(); }},
        {"TmRenderGetDrawScale", [] { (void)TmRenderGetDrawScale(kSome); }},
        {"TmRenderGetViewAxis", [] { (void)TmRenderGetViewAxis(Matrix4d(1.0)); }},
        {"TmRenderImmediateBoxFilled",
         [] { TmRenderImmediateBoxFilled(Matrix4d(1.0), Vector3d(1.0)); }},
        {"TmRenderImmediateCircle", [] { TmRenderImmediateCircle(Vector3d(0.0), 1.0f); }},
        {"TmRenderViewportToBase64",
         [] {
             std::string out;
             (void)TmRenderViewportToBase64(out, 64);
         }},
        {"TmRenderViewportToImage", [] { (void)TmRenderViewportToImage("/dev/null"); }},
    };
}

void expectNoAbort() {
    for (const std::vector<Call>& table : {calls(), namedCalls()})
        for (const Call& call : table) {
            SCOPED_TRACE(call.name);
            try {
                call.run();
            } catch (const std::exception&) {
                // Misuse may throw; it never aborts.
            }
        }
}

void expectNamed(bool destroyed) {
    for (const Call& call : namedCalls()) {
        if (destroyed && call.keptAfterDestroy) {
            EXPECT_NO_THROW(call.run()) << call.name;
            continue;
        }
        try {
            call.run();
            ADD_FAILURE() << call.name << " did not throw";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), std::string(call.name) + ": the library is not initialised "
                                                             "(before TmInit or after TmDestroy)");
        } catch (const std::exception& error) {
            ADD_FAILURE() << call.name << " threw " << error.what();
        }
    }
}

}  // namespace

TEST(Misuse, CallsBeforeInit) {
    expectNoAbort();
    expectNamed(false);
}

TEST(Misuse, CallsAfterDestroy) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    (void)TmSceneCreate(TmArchetype::kSolver, "kept", Tumbra::ecs::null);
    ASSERT_EQ(TmDestroy(), TmStatus::kSuccess);
    expectNoAbort();
    expectNamed(true);
}
