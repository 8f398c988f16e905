#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/enum_printers.h"

namespace {

template <typename T>
std::string printed(T value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

template <typename E, typename V>
E as(V value) {
    return static_cast<E>(value);
}

}  // namespace

TEST(LoggingEnumPrinters, PropertyTypeNames) {
    const std::vector<const char*> names{"Boolean",  "Integer", "Scalar",    "Scalar3", "Enum",
                                         "Color",    "String",  "Linear",    "Linear3", "Angular",
                                         "Angular3", "Matrix4", "Mesh",      "Time",    "Field",
                                         "Message",  "Entity",  "Reference", "Auto",    "Invalid"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(Tumbra::toString(as<TmPropertyType>(i)), names[i]) << i;
        EXPECT_EQ(printed(as<TmPropertyType>(i)), std::string("k") + names[i]) << i;
    }
    for (int outside : {20, 65535}) {
        EXPECT_EQ(Tumbra::toString(as<TmPropertyType>(outside)), "Invalid");
        EXPECT_EQ(printed(as<TmPropertyType>(outside)), "kInvalid");
    }
}

TEST(LoggingEnumPrinters, StatusModeDirtyAndArchetype) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {printed(TmStatus::kSuccess), "kSuccess"},
        {printed(TmStatus::kFailure), "kFailure"},
        {printed(TmStatus::kInvalid), "kInvalid"},
        {printed(TmStatus::kDisabled), "kDisabled"},
        {printed(TmStatus::kUninitialised), "kUninitialised"},
        {printed(TmStatus::kIgnored), "kIgnored"},
        {printed(TmStatus::kSceneError), "kSceneError"},
        {printed(TmStatus::kClean), "kClean"},
        {printed(as<TmStatus>(7)), "kUnkown"},
        {printed(as<TmStatus>(9)), "kUnkown"},
        {printed(TmMode::kNoMode), "kNoMode"},
        {printed(TmMode::kShapeMode), "kShapeMode"},
        {printed(TmMode::kLimitMode), "kLimitMode"},
        {printed(TmMode::kConstraintMode), "kConstraintMode"},
        {printed(TmMode::kPoseMode), "kLiveMode"},
        {printed(TmMode::kSceneScaleMode), "kSceneScaleMode"},
        {printed(TmMode::kPerformanceMode), "kPerformanceMode"},
        {printed(TmMode::kPlaybackMode), "kPlaybackMode"},
        {printed(TmMode::kAnyMode), "kAnyMode"},
        {printed(as<TmMode>(3)), "kAnyMode"},
        {printed(TmDirty::kNone), "kNone"},
        {printed(TmDirty::kAnyState), "kAnyState"},
        {printed(TmDirty::kMembersChanged), "kMembersChanged"},
        {printed(TmDirty::kBufferResized), "kBufferResized"},
        {printed(TmDirty::kAny), "kAny"},
        {printed(TmDirty::kStartState | TmDirty::kMembersChanged), "kOther"},
        {printed(TmArchetype::kViewport), "16777216"},
        {printed(TmArchetype::kSolver | TmArchetype::kMarker), "5"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(LoggingEnumPrinters, EveryPrinterLeavesPrecisionThree) {
    const auto afterwards = [](auto value) {
        std::ostringstream stream;
        stream << value << ' ' << 3.14159;
        return stream.str();
    };
    EXPECT_EQ(afterwards(TmStatus::kClean), "kClean 3.14");
    EXPECT_EQ(afterwards(TmMode::kNoMode), "kNoMode 3.14");
    EXPECT_EQ(afterwards(TmPropertyType::kTime), "kTime 3.14");
    EXPECT_EQ(afterwards(TmArchetype::kGroup), "2 3.14");
}
