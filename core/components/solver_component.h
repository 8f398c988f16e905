#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/math/types.h"

/// Whether frames already simulated are kept.
enum class TmCacheMethod : std::int16_t {
    kOff = 0,     ///< every frame is simulated afresh
    kStatic = 1,  ///< frames already simulated are looked up; the start state keeps them
};

/// What a step that jumps over frames does.
enum class TmFrameskipMethod : std::int16_t {
    kPause = 0,
    kIgnore = 1,
};

/// How far a step advances.
enum class TmTimeMethod : std::int16_t {
    kConsistent = 0,  ///< one frame duration
    kRealistic = 1,   ///< the host time elapsed since the previous computation
};

/// Which backend simulates a solver.
enum class TmSolverType : std::int16_t {
    kOff = -1,              ///< no simulation
    kStable = 0,            ///< projected Gauss-Seidel
    kStrong = 1,            ///< temporal Gauss-Seidel
    kWholeBodyControl = 6,  ///< the whole-body-control backend
};

/// How contacts are found.
enum class TmCollisionDetection : std::int16_t {
    kSAT = 0,  ///< separating axis theorem
    kPCM = 1,  ///< persistent contact manifold
};

template <>
struct TmEnumNames<TmCacheMethod> {
    static constexpr TmEnumName<TmCacheMethod> kNames[] = {{TmCacheMethod::kOff, "Off"},
                                                           {TmCacheMethod::kStatic, "Static"}};
    static constexpr const char* kOther = "Dynamic";
};

template <>
struct TmEnumNames<TmFrameskipMethod> {
    static constexpr TmEnumName<TmFrameskipMethod> kNames[] = {
        {TmFrameskipMethod::kPause, "Pause"}, {TmFrameskipMethod::kIgnore, "Ignore"}};
    static constexpr const char* kOther = "Ignore";
};

template <>
struct TmEnumNames<TmTimeMethod> {
    static constexpr TmEnumName<TmTimeMethod> kNames[] = {{TmTimeMethod::kConsistent, "Consistent"},
                                                          {TmTimeMethod::kRealistic, "Realistic"}};
    static constexpr const char* kOther = "Unknown";
};

/// Values 2 to 5 name backends the library does not have; whole-body control
/// is "Unknown" in the scene file.
template <>
struct TmEnumNames<TmSolverType> {
    static constexpr TmEnumName<TmSolverType> kNames[] = {{TmSolverType::kOff, "NoSimulation"},
                                                          {TmSolverType::kStable, "PGS"},
                                                          {TmSolverType::kStrong, "TGS"},
                                                          {TmSolverType{2}, "ODEQuickstep"},
                                                          {TmSolverType{3}, "ODEDantzig"},
                                                          {TmSolverType{4}, "External"},
                                                          {TmSolverType{5}, "Jolt"}};
    static constexpr const char* kOther = "Unknown";
};

template <>
struct TmEnumNames<TmCollisionDetection> {
    static constexpr TmEnumName<TmCollisionDetection> kNames[] = {
        {TmCollisionDetection::kSAT, "SAT"}, {TmCollisionDetection::kPCM, "PCM"}};
    static constexpr const char* kOther = "PCM";
};

/// A solver's simulation settings, read from its properties.
struct TmSolverComponent {
    TmCacheMethod cacheMethod = TmCacheMethod::kOff;
    TmFrameskipMethod frameskipMethod = TmFrameskipMethod::kIgnore;
    TmTimeMethod timeMethod = TmTimeMethod::kConsistent;
    Tumbra::Math::Vector3d gravity{0.0, -9.82, 0.0};  ///< physics units per s²
    float airDensity = 1.0f;
    std::int32_t simulateEvery = 1;  ///< never 0
    std::uint32_t substeps = 4;      ///< never below 1
    std::uint32_t lod = 0;           ///< level of detail, compared with each marker's
    bool forcePerSubstep = true;     ///< force fields in every substep, not once per frame
    bool projectOnBlend = true;      ///< output blending projects joints
    bool populationParallel = true;
    std::int32_t populationCount = 0;
    std::int32_t populationElites = 4;
    std::int32_t populationHorizon = 1;
    std::int32_t populationIterations = 10;
    float populationOffset = 100.0f;
    float maxLinearDriveForce = -1.0f;     ///< negative: unlimited
    float maxAngularDriveForce = -1.0f;    ///< negative: unlimited
    float bounceThresholdVelocity = 1.0f;  ///< never below 0.001
    std::int32_t numThreads = 0;           ///< physics worker threads, never below 0
    bool enableGPU = false;
    bool enableCCD = false;
    bool enableStabilisation = false;
    bool enableEnhancedFriction = false;
    float blend = 1.0f;                    ///< the weight of the simulation in the output, 0 to 1
    float sceneScale = 1.0f;               ///< physics units per scene unit
    float timeMultiplier = 1.0f;           ///< never below 0.01
    float spaceMultiplier = 1.0f;          ///< never below 0.01
    std::uint32_t positionIterations = 1;  ///< never below 1
    std::uint32_t velocityIterations = 1;  ///< never below 1
    bool solverEnabled = true;             ///< false leaves the members to their animation
    TmSolverType type = TmSolverType::kStrong;
    TmCollisionDetection collisionDetectionType = TmCollisionDetection::kPCM;
    Tumbra::Math::Vector3d origin{0.0};
    bool frameSkipped = false;  ///< the last step jumped over more than one frame
    bool unhinged = false;
    bool useUnhinged = true;
};

/// The scene file writes "enabled" after the fields, as the constant true.
template <>
struct TmFieldTable<TmSolverComponent> {
    using C = TmSolverComponent;
    static constexpr std::tuple kFields{
        TmComponentField("gravity", &C::gravity).inUnit("physics units/s²"),
        TmComponentField("frameskipMethod", &C::frameskipMethod),
        TmComponentField("airDensity", &C::airDensity),
        TmComponentField("substeps", &C::substeps).atLeast(1),
        TmComponentField("lod", &C::lod),
        TmComponentField("numThreads", &C::numThreads).atLeast(0),
        TmComponentField("enableCCD", &C::enableCCD),
        TmComponentField("timeMultiplier", &C::timeMultiplier).atLeast(0.01),
        TmComponentField("spaceMultiplier", &C::spaceMultiplier).atLeast(0.01),
        TmComponentField("sceneScale", &C::sceneScale).inUnit("physics units per scene unit"),
        TmComponentField("positionIterations", &C::positionIterations).atLeast(1),
        TmComponentField("velocityIterations", &C::velocityIterations).atLeast(1),
        TmComponentField("type", &C::type),
        TmComponentField("collisionDetectionType", &C::collisionDetectionType),
        TmComponentField("enableStabilisation", &C::enableStabilisation),
        TmComponentField("enableEnhancedFriction", &C::enableEnhancedFriction),
        TmComponentField("cacheMethod", &C::cacheMethod),
        TmComponentField("unhinged", &C::unhinged),
        TmComponentField("useUnhinged", &C::useUnhinged),
        TmComponentField("timeMethod", &C::timeMethod).unsaved(),
        TmComponentField("simulateEvery", &C::simulateEvery).unsaved(),
        TmComponentField("forcePerSubstep", &C::forcePerSubstep).unsaved(),
        TmComponentField("projectOnBlend", &C::projectOnBlend).unsaved(),
        TmComponentField("populationParallel", &C::populationParallel).unsaved(),
        TmComponentField("populationCount", &C::populationCount).unsaved(),
        TmComponentField("populationElites", &C::populationElites).unsaved(),
        TmComponentField("populationHorizon", &C::populationHorizon).unsaved(),
        TmComponentField("populationIterations", &C::populationIterations).unsaved(),
        TmComponentField("populationOffset", &C::populationOffset).unsaved(),
        TmComponentField("maxLinearDriveForce", &C::maxLinearDriveForce).unsaved(),
        TmComponentField("maxAngularDriveForce", &C::maxAngularDriveForce).unsaved(),
        TmComponentField("bounceThresholdVelocity", &C::bounceThresholdVelocity)
            .atLeast(0.001)
            .unsaved(),
        TmComponentField("enableGPU", &C::enableGPU).unsaved(),
        TmComponentField("blend", &C::blend).between(0, 1).unsaved(),
        TmComponentField("solverEnabled", &C::solverEnabled).unsaved(),
        TmComponentField("origin", &C::origin).unsaved(),
        TmComponentField("frameSkipped", &C::frameSkipped).readOnly().unsaved(),
    };
};
