#include "python/bindings/types/enumerations.h"

#include "core/logging/enum_printers.h"
#include "python/bindings/casters.h"

namespace Tumbra::Bindings::types {

namespace py = pybind11;

void defineNoteEventType(py::module_& types) {
    using E = TmNoteEventType;
    defineEnum<E>(types, "NoteEventType",
                  {{"kNoteOff", E::kNoteOff},
                   {"kNoteOn", E::kNoteOn},
                   {"kValueChange", E::kValueChange},
                   {"kInstrumentReset", E::kInstrumentReset}},
                  {.isUnsigned = true, .exported = false});
}

void defineTangentType(py::module_& types) {
    using E = CurveEval::TangentType;
    defineEnum<E>(types, "TangentType",
                  {{"kLinear", E::kLinear}, {"kStep", E::kStep}, {"kAuto", E::kAuto}});
}

void defineStateEnumerations(py::module_& root, py::module_& types) {
    {
        using E = TmContextState;
        defineEnum<E>(root, "ContextState",
                      {{"kIdle", E::kIdle},
                       {"kInitialising", E::kInitialising},
                       {"kHandlingEvent", E::kHandlingEvent},
                       {"kRendering", E::kRendering},
                       {"kExecutingScript", E::kExecutingScript},
                       {"kEvaluating", E::kEvaluating},
                       {"kSimulating", E::kSimulating},
                       {"kExiting", E::kExiting}},
                      {.isBitSet = true});
    }
    {
        using E = TmEvaluatorHint;
        defineEnum<E>(root, "EvaluatorHint",
                      {{"kOff", E::kOff}, {"kHost", E::kHost}, {"kTumbra", E::kTumbra}});
    }
    {
        using E = MembersDirtyFlags;
        defineEnum<E>(root, "MembersDirty",
                      {{"kNone", E::kNone},
                       {"kBuffer", E::kBuffer},
                       {"kUiOutliner", E::kUiOutliner},
                       {"kUiProperties", E::kUiProperties},
                       {"kAll", E::kAll}});
    }
    {
        using E = TmLightingModel;
        defineEnum<E>(types, "LightingModel",
                      {{"kPhong", E::kPhong}, {"kPBR", E::kPBR}, {"kMatcap", E::kMatcap}});
    }
    {
        using E = TmRenderLayer;
        defineEnum<E>(types, "RenderLayer",
                      {{"kBehind", E::kBehind}, {"kInside", E::kInside}, {"kFront", E::kFront}});
    }
    {
        using E = TmForceMode;
        defineEnum<E>(types, "ForceMode",
                      {{"kForce", E::kForce},
                       {"kImpulse", E::kImpulse},
                       {"kVelocityChange", E::kVelocityChange},
                       {"kAcceleration", E::kAcceleration}});
    }
    {
        using E = TmBufferType;
        defineEnum<E>(types, "BufferType",
                      {{"kAnimation", E::kAnimation},
                       {"kSimulation", E::kSimulation},
                       {"kOutput", E::kOutput}});
    }
    {
        using E = TmSampleState;
        defineEnum<E>(root, "SampleState",
                      {{"kInitialised", E::kInitialised},
                       {"kActive", E::kActive},
                       {"kInactive", E::kInactive},
                       {"kCopied", E::kCopied}});
    }
    {
        using E = TmGraphType;
        defineEnum<E>(root, "GraphType",
                      {{"kSceneGraph", E::kSceneGraph}, {"kDependencyGraph", E::kDependencyGraph}});
    }
}

namespace {

void defineStatusAxisDefault(py::module_& root, py::module_& types) {
    {
        using E = TmStatus;
        // kInvalid (2) has no member.
        defineEnum<E>(root, "Status",
                      {{"kSuccess", E::kSuccess},
                       {"kFailure", E::kFailure},
                       {"kDisabled", E::kDisabled},
                       {"kUninitialised", E::kUninitialised},
                       {"kIgnored", E::kIgnored},
                       {"kSceneError", E::kSceneError},
                       {"kClean", E::kClean}});
    }
    {
        using E = TmAxis;
        defineEnum<E>(root, "Axis", {{"kX", E::kX}, {"kY", E::kY}, {"kZ", E::kZ}});
    }
    {
        using E = TmDefault;
        defineEnum<E>(types, "Default",
                      {{"kTime", E::kTime},
                       {"kScene", E::kScene},
                       {"kSimulationClip", E::kSimulationClip},
                       {"kSimulationTrack", E::kSimulationTrack},
                       {"kAnimationClip", E::kAnimationClip},
                       {"kAnimationTrack", E::kAnimationTrack},
                       {"kPerspectiveCamera", E::kPerspectiveCamera},
                       {"kInstrument", E::kInstrument},
                       {"kViewport1", E::kViewport1},
                       {"kViewport2", E::kViewport2},
                       {"kViewport3", E::kViewport3},
                       {"kViewport4", E::kViewport4}});
    }
    {
        using E = TmBehaviour;
        defineEnum<E>(
            root, "Behaviour",
            {{"kInherit", E::kInherit}, {"kKinematic", E::kKinematic}, {"kDynamic", E::kDynamic}});
    }
}

void defineArchetype(py::module_& root) {
    using E = TmArchetype;
    defineEnum<E>(root, "Archetype",
                  {{"kNone", E::kNone},
                   {"kAny", E::kAny},
                   {"kSolver", E::kSolver},
                   {"kGroup", E::kGroup},
                   {"kMarker", E::kMarker},
                   {"kCharacter", E::kCharacter},
                   {"kCluster", E::kCluster},
                   {"kCluster2", E::kCluster},
                   {"kEnvironment", E::kEnvironment},
                   {"kCollisionGroup", E::kCollisionGroup},
                   {"kPinConstraint", E::kPinConstraint},
                   {"kDistanceConstraint", E::kDistanceConstraint},
                   {"kFixedConstraint", E::kFixedConstraint},
                   {"kEndEffector", E::kEndEffector},
                   {"kPiece", E::kPiece},
                   {"kNote", E::kNote},
                   {"kAnyClip", E::kAnyClip},
                   {"kAnyTrack", E::kAnyTrack},
                   {"kAnimationClip", E::kAnimationClip},
                   {"kSimulationClip", E::kSimulationClip},
                   {"kAnimationTrack", E::kAnimationTrack},
                   {"kSimulationTrack", E::kSimulationTrack},
                   {"kCamera", E::kCamera},
                   {"kInstrument", E::kInstrument},
                   {"kViewport", E::kViewport},
                   {"kCitizen", static_cast<E>(0x80000)},
                   {"kJoint", static_cast<E>(0x100000)},
                   {"kExternal", static_cast<E>(0x200000)},
                   {"kGlobalTime", E::kGlobalTime},
                   {"kRigidBody", E::kRigidBody},
                   {"kDagEntity", E::kRigidBody},
                   {"kBuffered", E::kBuffered},
                   {"kSet", E::kSet}});
}

void defineGeometryType(py::module_& root) {
    using E = TmGeometryType;
    const py::object cls = defineEnum<E>(root, "GeometryType",
                                         {{"kBox", E::kBox},
                                          {"kSphere", E::kSphere},
                                          {"kCapsule", E::kCapsule},
                                          {"kCylinder", E::kCylinder},
                                          {"kConvexHull", E::kConvexHull},
                                          {"kMesh", E::kConvexHull},
                                          {"kPlane", E::kPlane},
                                          {"kTaperedCapsule", E::kTaperedCapsule},
                                          {"kCSphere", E::kCSphere}});
    root.attr("kMesh") = cls.attr("kMesh");  // replaced by PropertyType.kMesh next
}

void definePropertyType(py::module_& root) {
    using E = TmPropertyType;
    // kMessage (15) and kInvalid (19) have no member.
    const py::object cls = defineEnum<E>(root, "PropertyType",
                                         {{"kBoolean", E::kBoolean},
                                          {"kInteger", E::kInteger},
                                          {"kScalar", E::kScalar},
                                          {"kEnum", E::kEnum},
                                          {"kField", E::kField},
                                          {"kColor", E::kColor},
                                          {"kString", E::kString},
                                          {"kLinear", E::kLinear},
                                          {"kLinear3", E::kLinear3},
                                          {"kAngular", E::kAngular},
                                          {"kAngular3", E::kAngular3},
                                          {"kScalar3", E::kScalar3},
                                          {"kMatrix4", E::kMatrix4},
                                          {"kMesh", E::kMesh},
                                          {"kEntity", E::kEntity},
                                          {"kReference", E::kReference},
                                          {"kTime", E::kTime},
                                          {"kAuto", E::kAuto}});
    cls.attr("__str__") = py::cpp_function(
        [](const py::handle& self) {
            return Tumbra::toString(static_cast<TmPropertyType>(self.cast<int>()));
        },
        py::is_method(cls));
}

void defineMode(py::module_& root) {
    using E = TmMode;
    const py::object cls = defineEnum<E>(root, "Mode",
                                         {{"kNoMode", E::kNoMode},
                                          {"kShapeMode", E::kShapeMode},
                                          {"kLimitMode", E::kLimitMode},
                                          {"kConstraintMode", E::kConstraintMode},
                                          {"kPoseMode", E::kPoseMode},
                                          {"kLiveMode", E::kLiveMode},
                                          {"kSceneScaleMode", E::kSceneScaleMode},
                                          {"kPerformanceMode", E::kPerformanceMode},
                                          {"kPlaybackMode", E::kPlaybackMode},
                                          {"kAnyMode", E::kAnyMode}},
                                         {.isUnsigned = true});
    root.attr("kLiveMode") = cls.attr("kLiveMode");
}

void defineViewEnumerations(py::module_& root, py::module_& types) {
    {
        using E = TmSymmetryAxis;
        defineEnum<E>(root, "SymmetryAxis",
                      {{"kWorldX", E::kWorldX},
                       {"kWorldY", E::kWorldY},
                       {"kWorldZ", E::kWorldZ},
                       {"kOriginX", E::kOriginX},
                       {"kOriginY", E::kOriginY},
                       {"kOriginZ", E::kOriginZ},
                       {"kSymmetryAxisLast", E::kSymmetryAxisLast}});
    }
    {
        using E = TmRenderEnvironment;
        defineEnum<E>(types, "RenderEnvironment",
                      {{"kConstant", E::kConstant},
                       {"kGradient", E::kGradient},
                       {"kEnvironmentMap", E::kEnvironmentMap}});
    }
    {
        using E = TmSelectionState;
        defineEnum<E>(types, "SelectionState",
                      {{"kUnselected", E::kUnselected},
                       {"kLead", E::kLead},
                       {"kActive", E::kActive},
                       {"kActiveChild", E::kActiveChild}});
    }
}

}  // namespace

void defineSceneEnumerations(py::module_& root, py::module_& types) {
    defineStatusAxisDefault(root, types);
    defineArchetype(root);
    defineGeometryType(root);
    definePropertyType(root);
    defineMode(root);
    defineViewEnumerations(root, types);
}

}  // namespace Tumbra::Bindings::types
