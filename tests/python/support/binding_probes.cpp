#include "tests/python/support/binding_probes.h"

#include <imgui.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "archetypes/sequencer/sequencer.h"
#include "core/components/geometry_description_component.h"
#include "core/components/motion.h"
#include "core/components/note_events.h"
#include "core/components/track_component.h"
#include "core/components/viewport_component.h"
#include "core/context/library_context.h"
#include "core/context/render_state.h"
#include "core/context/symmetry_settings.h"
#include "core/context/ui_invalidation.h"
#include "core/events/render_events.h"
#include "core/shared/clip_intersection.h"
#include "core/shared/enums.h"
#include "core/shared/force_mode.h"
#include "core/shared/raycast_hit.h"
#include "core/shared/rect2d.h"
#include "python/bindings/casters.h"
#include "python/bindings/types/members_dirty_flags.h"
#include "scene/animation/tangent_pair.h"
#include "scene/curve_eval/keyframe.h"
#include "scene/entities/defaults.h"
#include "scene/properties/property_queries.h"
#include "scene/selection/selection_state.h"
#include "simulation/functions/physics_joint_fn.h"

namespace py = pybind11;

namespace {

using Tumbra::ecs::entity;

template <typename E>
std::int64_t underlying(E value) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
}

/// (owner, class, member, value) rows of the enumerations; the owner is the
/// dotted path of the module or class the enumeration is bound on.
class Enumerators {
public:
    /// `asUnsigned` for an enumeration bound with its values read as
    /// unsigned 32-bit integers.
    template <typename E>
    Enumerators& add(const char* owner, const char* cls,
                     std::initializer_list<std::pair<const char*, E>> members,
                     bool asUnsigned = false) {
        for (const auto& [name, value] : members) {
            const std::int64_t number = underlying(value);
            rows_.append(py::make_tuple(
                owner, cls, name,
                asUnsigned ? std::int64_t{static_cast<std::uint32_t>(number)} : number));
        }
        return *this;
    }
    py::list rows() const { return rows_; }

private:
    py::list rows_;
};

py::list enumerators() {
    using namespace Tumbra;
    Enumerators e;
    e.add<TmNoteEventType>("tumbrac.types", "NoteEventType",
                           {{"kNoteOff", TmNoteEventType::kNoteOff},
                            {"kNoteOn", TmNoteEventType::kNoteOn},
                            {"kValueChange", TmNoteEventType::kValueChange},
                            {"kInstrumentReset", TmNoteEventType::kInstrumentReset}});
    using CurveEval::TangentType;
    e.add<TangentType>("tumbrac.types", "TangentType",
                       {{"kLinear", TangentType::kLinear},
                        {"kStep", TangentType::kStep},
                        {"kAuto", TangentType::kAuto}});
    e.add<TmContextState>("tumbrac", "ContextState",
                          {{"kIdle", TmContextState::kIdle},
                           {"kInitialising", TmContextState::kInitialising},
                           {"kHandlingEvent", TmContextState::kHandlingEvent},
                           {"kRendering", TmContextState::kRendering},
                           {"kExecutingScript", TmContextState::kExecutingScript},
                           {"kEvaluating", TmContextState::kEvaluating},
                           {"kSimulating", TmContextState::kSimulating},
                           {"kExiting", TmContextState::kExiting}});
    e.add<TmEvaluatorHint>("tumbrac", "EvaluatorHint",
                           {{"kOff", TmEvaluatorHint::kOff},
                            {"kHost", TmEvaluatorHint::kHost},
                            {"kTumbra", TmEvaluatorHint::kTumbra}});
    using D = Bindings::MembersDirtyFlags;
    e.add<D>("tumbrac", "MembersDirty",
             {{"kNone", D::kNone},
              {"kBuffer", D::kBuffer},
              {"kUiOutliner", D::kUiOutliner},
              {"kUiProperties", D::kUiProperties},
              {"kAll", D::kAll}});
    e.add<TmLightingModel>("tumbrac.types", "LightingModel",
                           {{"kPhong", TmLightingModel::kPhong},
                            {"kPBR", TmLightingModel::kPBR},
                            {"kMatcap", TmLightingModel::kMatcap}});
    e.add<TmRenderLayer>("tumbrac.types", "RenderLayer",
                         {{"kBehind", TmRenderLayer::kBehind},
                          {"kInside", TmRenderLayer::kInside},
                          {"kFront", TmRenderLayer::kFront}});
    e.add<TmForceMode>("tumbrac.types", "ForceMode",
                       {{"kForce", TmForceMode::kForce},
                        {"kImpulse", TmForceMode::kImpulse},
                        {"kVelocityChange", TmForceMode::kVelocityChange},
                        {"kAcceleration", TmForceMode::kAcceleration}});
    e.add<TmBufferType>("tumbrac.types", "BufferType",
                        {{"kAnimation", TmBufferType::kAnimation},
                         {"kSimulation", TmBufferType::kSimulation},
                         {"kOutput", TmBufferType::kOutput}});
    e.add<TmSampleState>("tumbrac", "SampleState",
                         {{"kInitialised", TmSampleState::kInitialised},
                          {"kActive", TmSampleState::kActive},
                          {"kInactive", TmSampleState::kInactive},
                          {"kCopied", TmSampleState::kCopied}});
    e.add<TmGraphType>("tumbrac", "GraphType",
                       {{"kSceneGraph", TmGraphType::kSceneGraph},
                        {"kDependencyGraph", TmGraphType::kDependencyGraph}});
    e.add<TmStatus>("tumbrac", "Status",
                    {{"kSuccess", TmStatus::kSuccess},
                     {"kFailure", TmStatus::kFailure},
                     {"kDisabled", TmStatus::kDisabled},
                     {"kUninitialised", TmStatus::kUninitialised},
                     {"kIgnored", TmStatus::kIgnored},
                     {"kSceneError", TmStatus::kSceneError},
                     {"kClean", TmStatus::kClean}});
    e.add<TmAxis>("tumbrac", "Axis", {{"kX", TmAxis::kX}, {"kY", TmAxis::kY}, {"kZ", TmAxis::kZ}});
    e.add<TmDefault>("tumbrac.types", "Default",
                     {{"kTime", TmDefault::kTime},
                      {"kScene", TmDefault::kScene},
                      {"kSimulationClip", TmDefault::kSimulationClip},
                      {"kSimulationTrack", TmDefault::kSimulationTrack},
                      {"kAnimationClip", TmDefault::kAnimationClip},
                      {"kAnimationTrack", TmDefault::kAnimationTrack},
                      {"kPerspectiveCamera", TmDefault::kPerspectiveCamera},
                      {"kInstrument", TmDefault::kInstrument},
                      {"kViewport1", TmDefault::kViewport1},
                      {"kViewport2", TmDefault::kViewport2},
                      {"kViewport3", TmDefault::kViewport3},
                      {"kViewport4", TmDefault::kViewport4}});
    e.add<TmBehaviour>("tumbrac", "Behaviour",
                       {{"kInherit", TmBehaviour::kInherit},
                        {"kKinematic", TmBehaviour::kKinematic},
                        {"kDynamic", TmBehaviour::kDynamic}});
    using A = TmArchetype;
    e.add<A>("tumbrac", "Archetype",
             {{"kNone", A::kNone},
              {"kAny", A::kAny},
              {"kSolver", A::kSolver},
              {"kGroup", A::kGroup},
              {"kMarker", A::kMarker},
              {"kCharacter", A::kCharacter},
              {"kCluster", A::kCluster},
              {"kCluster2", A::kCluster},
              {"kEnvironment", A::kEnvironment},
              {"kCollisionGroup", A::kCollisionGroup},
              {"kPinConstraint", A::kPinConstraint},
              {"kDistanceConstraint", A::kDistanceConstraint},
              {"kFixedConstraint", A::kFixedConstraint},
              {"kEndEffector", A::kEndEffector},
              {"kPiece", A::kPiece},
              {"kNote", A::kNote},
              {"kAnyClip", A::kAnyClip},
              {"kAnyTrack", A::kAnyTrack},
              {"kAnimationClip", A::kAnimationClip},
              {"kSimulationClip", A::kSimulationClip},
              {"kAnimationTrack", A::kAnimationTrack},
              {"kSimulationTrack", A::kSimulationTrack},
              {"kCamera", A::kCamera},
              {"kInstrument", A::kInstrument},
              {"kViewport", A::kViewport},
              {"kCitizen", static_cast<A>(0x80000)},
              {"kJoint", static_cast<A>(0x100000)},
              {"kExternal", static_cast<A>(0x200000)},
              {"kGlobalTime", A::kGlobalTime},
              {"kRigidBody", A::kRigidBody},
              {"kDagEntity", A::kRigidBody},
              {"kBuffered", A::kBuffered},
              {"kSet", A::kSet}});
    using G = TmGeometryType;
    e.add<G>("tumbrac", "GeometryType",
             {{"kBox", G::kBox},
              {"kSphere", G::kSphere},
              {"kCapsule", G::kCapsule},
              {"kCylinder", G::kCylinder},
              {"kConvexHull", G::kConvexHull},
              {"kMesh", G::kConvexHull},
              {"kPlane", G::kPlane},
              {"kTaperedCapsule", G::kTaperedCapsule},
              {"kCSphere", G::kCSphere}});
    using P = TmPropertyType;
    e.add<P>("tumbrac", "PropertyType",
             {{"kBoolean", P::kBoolean},
              {"kInteger", P::kInteger},
              {"kScalar", P::kScalar},
              {"kEnum", P::kEnum},
              {"kField", P::kField},
              {"kColor", P::kColor},
              {"kString", P::kString},
              {"kLinear", P::kLinear},
              {"kLinear3", P::kLinear3},
              {"kAngular", P::kAngular},
              {"kAngular3", P::kAngular3},
              {"kScalar3", P::kScalar3},
              {"kMatrix4", P::kMatrix4},
              {"kMesh", P::kMesh},
              {"kEntity", P::kEntity},
              {"kReference", P::kReference},
              {"kTime", P::kTime},
              {"kAuto", P::kAuto}});
    using M = TmMode;
    e.add<M>("tumbrac", "Mode",
             {{"kNoMode", M::kNoMode},
              {"kShapeMode", M::kShapeMode},
              {"kLimitMode", M::kLimitMode},
              {"kConstraintMode", M::kConstraintMode},
              {"kPoseMode", M::kPoseMode},
              {"kLiveMode", M::kLiveMode},
              {"kSceneScaleMode", M::kSceneScaleMode},
              {"kPerformanceMode", M::kPerformanceMode},
              {"kPlaybackMode", M::kPlaybackMode},
              {"kAnyMode", M::kAnyMode}},
             true);
    using S = TmSymmetryAxis;
    e.add<S>("tumbrac", "SymmetryAxis",
             {{"kWorldX", S::kWorldX},
              {"kWorldY", S::kWorldY},
              {"kWorldZ", S::kWorldZ},
              {"kOriginX", S::kOriginX},
              {"kOriginY", S::kOriginY},
              {"kOriginZ", S::kOriginZ},
              {"kSymmetryAxisLast", S::kSymmetryAxisLast}});
    e.add<TmRenderEnvironment>("tumbrac.types", "RenderEnvironment",
                               {{"kConstant", TmRenderEnvironment::kConstant},
                                {"kGradient", TmRenderEnvironment::kGradient},
                                {"kEnvironmentMap", TmRenderEnvironment::kEnvironmentMap}});
    e.add<TmSelectionState>("tumbrac.types", "SelectionState",
                            {{"kUnselected", TmSelectionState::kUnselected},
                             {"kLead", TmSelectionState::kLead},
                             {"kActive", TmSelectionState::kActive},
                             {"kActiveChild", TmSelectionState::kActiveChild}});
    e.add<TmUiChange>("tumbrac", "UiChange",
                      {{"Selection", TmUiChange::Selection},
                       {"Time", TmUiChange::Time},
                       {"Physics", TmUiChange::Physics},
                       {"State", TmUiChange::State},
                       {"Execution", TmUiChange::Execution},
                       {"Mode", TmUiChange::Mode},
                       {"Undo", TmUiChange::Undo},
                       {"Topology", TmUiChange::Topology},
                       {"RemovedUnremoved", TmUiChange::RemovedUnremoved}});
    using Api = TmRenderStateComponent::DrawAPI;
    e.add<Api>("tumbrac.components.RenderStateComponent", "DrawAPI",
               {{"kNone", Api::kNone},
                {"kDirectX11", Api::kDirectX11},
                {"kVulkan", Api::kVulkan},
                {"kWebGPU", Api::kWebGPU},
                {"kOpenGL4", Api::kOpenGL4},
                {"kWebGL2", Api::kWebGL2}});
    using Loop = TmTrackComponent::LoopMode;
    e.add<Loop>("tumbrac.components.TrackComponent", "LoopMode",
                {{"kNone", Loop::kNone},
                 {"kRepeat", Loop::kRepeat},
                 {"kPingPong", Loop::kPingPong},
                 {"kHold", Loop::kHold}});
    using Interpolation = TmTrackComponent::Interpolation;
    e.add<Interpolation>(
        "tumbrac.components.TrackComponent", "Interpolation",
        {{"kStepped", Interpolation::kStepped}, {"kLinear", Interpolation::kLinear}});
    using L = TmLoggingLevel;
    e.add<L>("tumbrac.logging", "LogLevel",
             {{"kTrace", L::kTrace},
              {"kDebug", L::kDebug},
              {"kInfo", L::kInfo},
              {"kWarning", L::kWarning},
              {"kError", L::kError},
              {"kCritical", L::kCritical},
              {"kOff", L::kOff}});
    using N = TmLoggingName;
    e.add<N>("tumbrac.logging", "LogName",
             {{"kDefault", N::kDefault},
              {"kScene", N::kScene},
              {"kSolver", N::kSolver},
              {"kMarker", N::kMarker},
              {"kEvaluation", N::kEvaluation},
              {"kDG", N::kDG},
              {"kProperties", N::kProperties},
              {"kManipulatorSystem", N::kManipulatorSystem},
              {"kPhysicsSystem", N::kPhysicsSystem},
              {"kHost", N::kHost},
              {"kPython", N::kPython},
              {"kAnimSystem", N::kAnimSystem}});
    using Drive = TmPhysicsDrive::Enum;
    e.add<Drive>("tumbrac.fn", "DriveEnum",
                 {{"kAll", Drive::kAll},
                  {"kX", Drive::kX},
                  {"kY", Drive::kY},
                  {"kZ", Drive::kZ},
                  {"kXYZ", Drive::kXYZ},
                  {"kSLERP", Drive::kSLERP}});
    return e.rows();
}

/// Values no two fields share: entities, numbers, vectors and strings drawn
/// one after the other.
class Distinct {
public:
    entity nextEntity() { return entity{next()}; }
    std::int32_t nextInt() { return static_cast<std::int32_t>(next()); }
    std::uint32_t nextUint() { return next(); }
    double nextDouble() { return next() + 0.25; }  // exact in float as well
    float nextFloat() { return static_cast<float>(nextDouble()); }
    Tumbra::Math::Vector3d nextVector() {
        const double x = nextDouble(), y = nextDouble();
        return {x, y, nextDouble()};
    }
    std::string nextString() { return "text " + std::to_string(next()); }
    Tumbra::CurveEval::Tangent nextTangent() {
        const float x = nextFloat();
        return {Tumbra::CurveEval::TangentType::kAuto, x, nextFloat()};
    }

private:
    std::uint32_t next() { return counter_++; }
    std::uint32_t counter_ = 100;  // above every enumerator of the records
};

/// What a script reads of a field, as plain Python values: entities as
/// their integer, enumerations as theirs, vectors and pairs as tuples.
py::object plain(entity e) {
    return py::int_(Tumbra::ecs::to_integral(e));
}
py::object plain(const Tumbra::Math::Vector3d& v) {
    return py::make_tuple(v.x, v.y, v.z);
}
py::object plain(const Tumbra::CurveEval::Tangent& t) {
    return py::make_tuple(underlying(t.type), t.x, t.y);
}
py::object plain(const TmCoord2D& c) {
    return py::make_tuple(c.x, c.y);
}
py::object plain(const Tumbra::Math::Vector2f& v) {
    return py::make_tuple(v.x, v.y);
}
py::object plain(TmNoteEventType type) {
    return py::int_(underlying(type));
}
template <typename T>
requires std::is_arithmetic_v<T> py::object plain(T value) {
    return py::cast(value);
}
py::object plain(const std::string& text) {
    return py::str(text);
}

/// (class name, record, {field: plain value}) of every bound record.
py::list filledRecords() {
    Distinct d;
    py::list out;
    const auto add = [&out](const char* name, py::object record, py::dict fields) {
        out.append(py::make_tuple(name, std::move(record), std::move(fields)));
    };
    {
        TmRaycastHit r{d.nextEntity(), d.nextVector(), d.nextVector(), d.nextVector(),
                       d.nextDouble()};
        py::dict f;
        f["entity"] = plain(r.entity);
        f["position"] = plain(r.position);
        f["relativePosition"] = plain(r.relativePosition);
        f["normal"] = plain(r.normal);
        f["distance"] = plain(r.distance);
        add("RaycastHit", py::cast(r), f);
    }
    {
        TmClipIntersection r{d.nextEntity(), d.nextInt()};
        py::dict f;
        f["entity"] = plain(r.entity);
        f["index"] = plain(r.index);
        add("ClipIntersection", py::cast(r), f);
    }
    {
        TmInstrumentEvent r;
        r.type = TmNoteEventType::kValueChange;
        r.timestamp = d.nextUint();
        r.time = d.nextDouble();
        r.clip = d.nextEntity();
        r.note = d.nextEntity();
        r.track = d.nextEntity();
        r.scene = d.nextEntity();
        r.substep = d.nextInt();
        r.dt = d.nextDouble();
        r.instrument = d.nextEntity();
        r.instrumentName = d.nextString();
        py::dict f;
        f["type"] = plain(r.type);
        f["timestamp"] = plain(r.timestamp);
        f["time"] = plain(r.time);
        f["clip"] = plain(r.clip);
        f["note"] = plain(r.note);
        f["track"] = plain(r.track);
        f["scene"] = plain(r.scene);
        f["substep"] = plain(r.substep);
        f["dt"] = plain(r.dt);
        f["instrument"] = plain(r.instrument);
        f["instrumentName"] = plain(r.instrumentName);
        add("InstrumentEvent", py::cast(r), f);
    }
    {
        TmClipEvent r{TmNoteEventType::kInstrumentReset, d.nextUint(), d.nextDouble(),
                      d.nextEntity(), d.nextEntity()};
        py::dict f;
        f["type"] = plain(r.type);
        f["timestamp"] = plain(r.timestamp);
        f["time"] = plain(r.time);
        f["clip"] = plain(r.clip);
        f["note"] = plain(r.note);
        add("ClipEvent", py::cast(r), f);
    }
    {
        TmNodePayload r{d.nextEntity(), d.nextString()};
        py::dict f;
        f["entity"] = plain(r.entity);
        f["propertyName"] = plain(r.propertyName);
        add("NodePayload", py::cast(r), f);
    }
    {
        TmRect2Di r;
        r.topLeft = {d.nextInt(), d.nextInt()};
        r.bottomRight = {d.nextInt(), d.nextInt()};
        py::dict f;
        f["topLeft"] = plain(r.topLeft);
        f["bottomRight"] = plain(r.bottomRight);
        add("Rect2Di", py::cast(r), f);
    }
    {
        TmRect2D r;
        r.topLeft = {d.nextFloat(), d.nextFloat()};
        r.bottomRight = {d.nextFloat(), d.nextFloat()};
        py::dict f;
        f["topLeft"] = plain(r.topLeft);
        f["bottomRight"] = plain(r.bottomRight);
        add("Rect2D", py::cast(r), f);
    }
    {
        TmCoord2D r{d.nextInt(), d.nextInt()};
        py::dict f;
        f["x"] = plain(r.x);
        f["y"] = plain(r.y);
        add("Coord2D", py::cast(r), f);
    }
    {
        const Tumbra::CurveEval::Tangent r = d.nextTangent();
        py::dict f;
        f["type"] = py::int_(underlying(r.type));
        f["x"] = plain(r.x);
        f["y"] = plain(r.y);
        add("Tangent", py::cast(r), f);
    }
    {
        TmTangentPair r{d.nextTangent(), d.nextTangent()};
        py::dict f;
        f["tanIn"] = plain(r.tanIn);
        f["tanOut"] = plain(r.tanOut);
        add("TangentPair", py::cast(r), f);
    }
    {
        Tumbra::CurveEval::Keyframe r;
        r.time = d.nextDouble();
        r.value = d.nextDouble();
        r.index = d.nextInt();
        r.tanIn = d.nextTangent();
        r.tanOut = d.nextTangent();
        py::dict f;
        f["time"] = plain(r.time);
        f["value"] = plain(r.value);
        f["tanIn"] = plain(r.tanIn);
        f["tanOut"] = plain(r.tanOut);
        add("Keyframe", py::cast(r), f);
    }
    {
        TmViewportResizeEvent r{d.nextInt(), d.nextInt()};
        py::dict f;
        f["width"] = plain(r.width);
        f["height"] = plain(r.height);
        add("ViewportResizeEvent", py::cast(r), f);
    }
    return out;
}

}  // namespace

void defineBindingProbes(py::module_& module) {
    module.def("enumerators", &enumerators);
    module.def("filledRecords", &filledRecords);
}
