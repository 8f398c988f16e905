#include "core/logging/enum_printers.h"

#include <array>
#include <string_view>

#include "core/logging/printer_precision.h"

namespace {

using Tumbra::Logging::withPrinterPrecision;

constexpr std::array<std::string_view, 20> kPropertyTypeNames{
    "Boolean", "Integer", "Scalar",  "Scalar3",   "Enum",    "Color",  "String",
    "Linear",  "Linear3", "Angular", "Angular3",  "Matrix4", "Mesh",   "Time",
    "Field",   "Message", "Entity",  "Reference", "Auto",    "Invalid"};

std::string_view propertyTypeName(TmPropertyType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kPropertyTypeNames.size() ? kPropertyTypeNames[index] : "Invalid";
}

std::string_view modeName(TmMode mode) {
    switch (mode) {
    case TmMode::kNoMode:
        return "kNoMode";
    case TmMode::kShapeMode:
        return "kShapeMode";
    case TmMode::kLimitMode:
        return "kLimitMode";
    case TmMode::kConstraintMode:
        return "kConstraintMode";
    case TmMode::kLiveMode:
        return "kLiveMode";
    case TmMode::kSceneScaleMode:
        return "kSceneScaleMode";
    case TmMode::kPerformanceMode:
        return "kPerformanceMode";
    case TmMode::kPlaybackMode:
        return "kPlaybackMode";
    default:
        return "kAnyMode";
    }
}

std::string_view dirtyName(TmDirty dirty) {
    switch (dirty) {
    case TmDirty::kNone:
        return "kNone";
    case TmDirty::kStartState:
        return "kStartState";
    case TmDirty::kCurrentState:
        return "kCurrentState";
    case TmDirty::kAnyState:
        return "kAnyState";
    case TmDirty::kMembersChanged:
        return "kMembersChanged";
    case TmDirty::kBufferResized:
        return "kBufferResized";
    case TmDirty::kAny:
        return "kAny";
    default:
        return "kOther";
    }
}

std::string_view statusName(TmStatus status) {
    switch (status) {
    case TmStatus::kSuccess:
        return "kSuccess";
    case TmStatus::kFailure:
        return "kFailure";
    case TmStatus::kInvalid:
        return "kInvalid";
    case TmStatus::kDisabled:
        return "kDisabled";
    case TmStatus::kUninitialised:
        return "kUninitialised";
    case TmStatus::kIgnored:
        return "kIgnored";
    case TmStatus::kSceneError:
        return "kSceneError";
    case TmStatus::kClean:
        return "kClean";
    default:
        return "kUnkown";
    }
}

}  // namespace

namespace Tumbra {

std::string toString(TmPropertyType type) {
    return std::string(propertyTypeName(type));
}

}  // namespace Tumbra

std::ostream& operator<<(std::ostream& stream, TmArchetype archetype) {
    return withPrinterPrecision(stream) << static_cast<std::uint32_t>(archetype);
}

std::ostream& operator<<(std::ostream& stream, TmMode mode) {
    return withPrinterPrecision(stream) << modeName(mode);
}

std::ostream& operator<<(std::ostream& stream, TmDirty dirty) {
    return withPrinterPrecision(stream) << dirtyName(dirty);
}

std::ostream& operator<<(std::ostream& stream, TmStatus status) {
    return withPrinterPrecision(stream) << statusName(status);
}

std::ostream& operator<<(std::ostream& stream, TmPropertyType type) {
    return withPrinterPrecision(stream) << 'k' << propertyTypeName(type);
}
