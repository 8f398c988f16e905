#pragma once

#include <cstdint>
#include <string>

#include "core/components/enum_names.h"

/// How a marker or group moves: inherited, animated or simulated.
enum class TmBehaviour : std::int16_t {
    kInherit = 0,    ///< as its group
    kKinematic = 2,  ///< animated
    kDynamic = 3,    ///< simulated
};

/// The linear freedom of a joint.
enum class TmMotion : std::int16_t {
    kInherit = -1,  ///< as its group
    kLocked = 0,
    kLimited = 1,
    kFree = 2,
};

/// The frame a marker's or group's drive works in.
enum class TmDriveSpace : std::int16_t {
    kInherit = 0,  ///< as its group; a group writes it "Custom"
    kRelative = 1,
    kAbsolute = 2,
    kCustom = 3,
};

template <>
struct TmEnumNames<TmBehaviour> {
    static constexpr TmEnumName<TmBehaviour> kNames[] = {{TmBehaviour::kInherit, "Inherit"},
                                                         {TmBehaviour::kKinematic, "Kinematic"},
                                                         {TmBehaviour::kDynamic, "Drive"}};
    static constexpr const char* kOther = "Drive";
};

template <>
struct TmEnumNames<TmMotion> {
    static constexpr TmEnumName<TmMotion> kNames[] = {{TmMotion::kInherit, "Inherit"},
                                                      {TmMotion::kLocked, "Locked"},
                                                      {TmMotion::kLimited, "Limited"},
                                                      {TmMotion::kFree, "Free"}};
    static constexpr const char* kOther = "Free";
};

template <>
struct TmEnumNames<TmDriveSpace> {
    static constexpr TmEnumName<TmDriveSpace> kNames[] = {{TmDriveSpace::kInherit, "Inherit"},
                                                          {TmDriveSpace::kRelative, "Relative"},
                                                          {TmDriveSpace::kAbsolute, "Absolute"},
                                                          {TmDriveSpace::kCustom, "Custom"}};
    static constexpr const char* kOther = "Custom";
};

/// The motion's name: -1 "Inherit", 0 "Locked", 1 "Limited", any other "Free".
inline std::string MotionToString(TmMotion motion) {
    return Tumbra::EnumNames::name(motion);
}
