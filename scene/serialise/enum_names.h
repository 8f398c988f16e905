#pragma once

#include <cstdint>
#include <string>

#include "core/components/motion.h"

// The names under which a scene document writes enumerated fields. Values
// outside the known ones get each table's fall-back name.
namespace Tumbra::Serialise {

const char* solverTypeName(std::int16_t type);
const char* frameskipMethodName(std::int16_t method);
const char* collisionDetectionName(std::int16_t type);
const char* cacheMethodName(std::int16_t method);
const char* densityTypeName(std::int16_t type);
const char* shapeTypeName(std::int16_t type);
const char* convexDecompositionName(std::int16_t mode);
const char* fillModeName(std::int16_t mode);
const char* distanceMethodName(std::int16_t method);
const char* lodPresetName(std::int16_t preset);
const char* lodOpName(std::int16_t op);
const char* userLocationName(std::int16_t location);
const char* displayTypeName(std::int16_t type);
const char* inputTypeName(TmBehaviour behaviour);
/// 0 is "Inherit" for a marker.
const char* markerDriveSpaceName(std::int16_t space);
/// 0 is "Custom" for a group.
const char* groupDriveSpaceName(std::int16_t space);
/// -1 "Inherit", 0 "Locked", 1 "Limited", any other "Free".
const char* motionName(TmMotion motion);

}  // namespace Tumbra::Serialise

/// The motion names as a string.
std::string MotionToString(TmMotion motion);
