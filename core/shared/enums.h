#pragma once

#include <cstdint>
#include <type_traits>

// The shared enumerations. All are scoped (TmStatus::kSuccess): several share
// enumerator names (kInvalid, kSolver, kMarker).

/// Result code of exported operations.
enum class [[nodiscard]] TmStatus : std::uint16_t{
    kSuccess = 0,        ///< done
    kFailure = 1,        ///< tried and failed
    kInvalid = 2,        ///< an argument or entity is not valid
    kDisabled = 3,       ///< the target is disabled
    kUninitialised = 4,  ///< the library or target is not initialised
    kIgnored = 5,        ///< nothing to do
    kSceneError = 6,     ///< the scene is inconsistent
    kClean = 8,          ///< already up to date
};

/// Bit flags naming an entity's archetype.
enum class TmArchetype : std::uint32_t {
    kSolver = 1,
    kGroup = 2,
    kMarker = 4,
    kEnvironment = 8,
    kCharacter = 16,
    kCollisionGroup = 32,
    kPinConstraint = 64,
    kDistanceConstraint = 128,
    kFixedConstraint = 256,
    kEndEffector = 512,
    kPiece = 2048,
    kNote = 4096,
    kAnimationClip = 0x2000,
    kSimulationClip = 0x4000,
    kAnimationTrack = 0x8000,
    kSimulationTrack = 0x10000,
    kInstrument = 0x20000,
    kCluster = 0x40000,
    kGlobalTime = 0x400000,
    kCamera = 0x800000,
    kViewport = 0x1000000,

    // Masks: unions of the bits above.
    kNone = 0,
    kAnyClip = kAnimationClip | kSimulationClip,     ///< 0x6000
    kAnyTrack = kAnimationTrack | kSimulationTrack,  ///< 0x18000
    kRigidBody = kMarker | kPiece,                   ///< 0x804
    /// The archetypes that keep per-frame samples (not collision groups).
    kBuffered = kMarker | kCharacter | kPinConstraint | kDistanceConstraint | kFixedConstraint |
                kEndEffector | kPiece,  ///< 0xbd4
    /// The archetypes that hold members.
    kSet = kSolver | kGroup | kCharacter | kAnyClip | kAnyTrack,  ///< 0x1e013
    kAny = 0x7fffffff,                                            ///< every archetype
};

/// Bit flags of what the library is doing.
enum class TmContextState : std::uint32_t {
    kIdle = 0,
    kInitialising = 1,
    kHandlingEvent = 2,
    kRendering = 4,
    kExecutingScript = 8,
    kEvaluating = 16,
    kSimulating = 32,
    kExiting = 64,
};

/// The interaction mode.
enum class TmMode : std::int32_t {
    kNoMode = 0,
    kShapeMode = 1,
    kLimitMode = 2,
    kConstraintMode = 4,
    kPoseMode = 8,
    kLiveMode = 8,
    kSceneScaleMode = 16,
    kPerformanceMode = 32,
    kPlaybackMode = 64,
    kAnyMode = -1,
};

/// The type of a property value.
enum class TmPropertyType : std::uint16_t {
    kBoolean = 0,
    kInteger = 1,
    kScalar = 2,
    kScalar3 = 3,
    kEnum = 4,
    kColor = 5,
    kString = 6,
    kLinear = 7,
    kLinear3 = 8,
    kAngular = 9,
    kAngular3 = 10,
    kMatrix4 = 11,
    kMesh = 12,
    kTime = 13,
    kField = 14,
    kMessage = 15,
    kEntity = 16,
    kReference = 17,
    kAuto = 18,
    kInvalid = 19,
};

/// One logger per name.
enum class TmLoggingName : std::uint16_t {
    kDefault = 0,
    kScene = 1,
    kSolver = 2,
    kMarker = 3,
    kEvaluation = 4,
    kDG = 5,
    kProperties = 6,
    kManipulatorSystem = 7,
    kPhysicsSystem = 8,
    kHost = 9,
    kPython = 10,
    kAnimSystem = 11,
    kRenderer = 12,
};

/// Logging levels, equal to the logging library's.
enum class TmLoggingLevel : std::uint16_t {
    kTrace = 0,
    kDebug = 1,
    kInfo = 2,
    kWarning = 3,
    kError = 4,
    kCritical = 5,
    kOff = 6,
};

/// A coordinate axis.
enum class TmAxis : std::int32_t {
    kX = 0,
    kY = 1,
    kZ = 2,
};

enum class TmRenderLayer : std::uint32_t {
    kBehind = 0,
    kInside = 1,
    kFront = 2,
};

enum class TmBufferType : std::uint32_t {
    kAnimation = 0,
    kSimulation = 1,
    kOutput = 2,
};

/// Where a frame buffer's sample came from.
enum class TmSampleState : std::uint16_t {
    kInitialised = 0,  ///< made, never written
    kActive = 1,       ///< written for its own frame
    kInactive = 2,     ///< walked back over
    kCopied = 3,       ///< a copy of another frame's sample filling a gap
};

enum class TmGraphType : std::uint32_t {
    kSceneGraph = 0,
    kDependencyGraph = 1,
};

/// What of an entity needs computing again: a mask kept per entity.
enum class TmDirty : std::uint32_t {
    kNone = 0,
    kStartState = 1,
    kCurrentState = 2,
    kAnyState = 3,
    kMembersChanged = 4,
    kBufferResized = 8,
    kAny = 0x7fffffff,
};

/// Bitwise operators for the flag enumerations.
template <typename E>
concept TmFlagEnum = std::is_same_v<E, TmArchetype> || std::is_same_v<E, TmContextState> ||
    std::is_same_v<E, TmDirty>;

template <TmFlagEnum E>
constexpr E operator|(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}

template <TmFlagEnum E>
constexpr E operator&(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}

template <TmFlagEnum E>
constexpr E operator~(E a) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(~static_cast<U>(a));
}

template <TmFlagEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <TmFlagEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

/// True when any bit is set.
template <TmFlagEnum E>
constexpr bool any(E a) {
    return static_cast<std::underlying_type_t<E>>(a) != 0;
}
