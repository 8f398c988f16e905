#include "scene/serialise/enum_names.h"

#include <array>

namespace Tumbra::Serialise {

namespace {

/// The name of `value` in a table starting at `first`, else `fallback`.
template <std::size_t N>
const char* lookup(std::int16_t value, int first, const std::array<const char*, N>& names,
                   const char* fallback) {
    const int index = value - first;
    return index >= 0 && index < static_cast<int>(N) ? names[index] : fallback;
}

}  // namespace

const char* solverTypeName(std::int16_t type) {
    static constexpr std::array names{"NoSimulation", "PGS",      "TGS", "ODEQuickstep",
                                      "ODEDantzig",   "External", "Jolt"};
    return lookup(type, -1, names, "Unknown");
}

const char* frameskipMethodName(std::int16_t method) {
    return method == 0 ? "Pause" : "Ignore";
}

const char* collisionDetectionName(std::int16_t type) {
    return type == 0 ? "SAT" : "PCM";
}

const char* cacheMethodName(std::int16_t method) {
    static constexpr std::array names{"Off", "Static"};
    return lookup(method, 0, names, "Dynamic");
}

const char* densityTypeName(std::int16_t type) {
    static constexpr std::array names{"Off",     "Cotton",    "Wood",  "Flesh",
                                      "Uranium", "BlackHole", "Custom"};
    return lookup(type, 0, names, "Unknown");
}

const char* shapeTypeName(std::int16_t type) {
    static constexpr std::array names{"Box",        "Sphere", "Capsule",       "Cylinder",
                                      "ConvexHull", "Plane",  "TaperedCapsule"};
    return lookup(type, 0, names, "Unknown");
}

const char* convexDecompositionName(std::int16_t mode) {
    static constexpr std::array names{"Off", "MeshIslands", "Automatic"};
    return lookup(mode, 0, names, "Unknown");
}

const char* fillModeName(std::int16_t mode) {
    static constexpr std::array names{"Flood Fill", "Surface Only"};
    return lookup(mode, 0, names, "Raycast Fill");
}

const char* distanceMethodName(std::int16_t method) {
    static constexpr std::array names{"FromStart", "Minimum", "Maximum", "Custom"};
    return lookup(method, 0, names, "Unknown");
}

const char* lodPresetName(std::int16_t preset) {
    static constexpr std::array names{"Level0", "Level1", "Level2"};
    return lookup(preset, 0, names, "Custom");
}

const char* lodOpName(std::int16_t op) {
    static constexpr std::array names{"LessThan", "GreaterThan", "Equal"};
    return lookup(op, 0, names, "NotEqual");
}

const char* userLocationName(std::int16_t location) {
    static constexpr std::array names{"Animation", "Simulation", "Constrained"};
    return lookup(location, 0, names, "Unknown");
}

const char* displayTypeName(std::int16_t type) {
    static constexpr std::array names{"Off",  "Default",  "Wire",        "Constant", "Shaded",
                                      "Mass", "Friction", "Restitution", "Velocity"};
    return lookup(type, -1, names, "Contacts");
}

const char* inputTypeName(TmBehaviour behaviour) {
    switch (behaviour) {
    case TmBehaviour::kInherit:
        return "Inherit";
    case TmBehaviour::kKinematic:
        return "Kinematic";
    default:
        return "Drive";
    }
}

const char* markerDriveSpaceName(std::int16_t space) {
    static constexpr std::array names{"Inherit", "Relative", "Absolute"};
    return lookup(space, 0, names, "Custom");
}

const char* groupDriveSpaceName(std::int16_t space) {
    return space == 0 ? "Custom" : markerDriveSpaceName(space);
}

const char* motionName(TmMotion motion) {
    static constexpr std::array names{"Inherit", "Locked", "Limited"};
    return lookup(static_cast<std::int16_t>(motion), -1, names, "Free");
}

}  // namespace Tumbra::Serialise

std::string MotionToString(TmMotion motion) {
    return Tumbra::Serialise::motionName(motion);
}
