#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/ecs/entity.h"

/// A track's playback settings.
struct TmTrackComponent {
    enum class LoopMode : std::int16_t { kNone = 0, kRepeat = 1, kPingPong = 2, kHold = 3 };
    enum class Interpolation : std::int16_t { kStepped = 0, kLinear = 1 };

    bool monitor = true;  ///< from "record"
    bool muted = false;
    bool soloed = false;
    bool kinematic = false;
    Tumbra::ecs::entity instrument{Tumbra::ecs::null};
    std::int32_t index = 0;  ///< tracks are listed by it
    std::int32_t uiHeight = 35;
    LoopMode loopMode = LoopMode::kHold;
    Interpolation interpolation = Interpolation::kLinear;
};

template <>
struct TmEnumNames<TmTrackComponent::LoopMode> {
    using E = TmTrackComponent::LoopMode;
    static constexpr TmEnumName<E> kNames[] = {{E::kNone, "None"},
                                               {E::kRepeat, "Repeat"},
                                               {E::kPingPong, "Ping Pong"},
                                               {E::kHold, "Hold"}};
    static constexpr const char* kOther = "Unknown";
};

template <>
struct TmEnumNames<TmTrackComponent::Interpolation> {
    using E = TmTrackComponent::Interpolation;
    static constexpr TmEnumName<E> kNames[] = {{E::kStepped, "Stepped"}, {E::kLinear, "Linear"}};
    static constexpr const char* kOther = "Unknown";
};

template <>
struct TmFieldTable<TmTrackComponent> {
    using C = TmTrackComponent;
    static constexpr std::tuple kFields{
        TmComponentField("monitor", &C::monitor),
        TmComponentField("muted", &C::muted),
        TmComponentField("soloed", &C::soloed),
        TmComponentField("kinematic", &C::kinematic),
        TmComponentField("instrument", &C::instrument).unsaved(),
        TmComponentField("index", &C::index).unsaved(),
        TmComponentField("uiHeight", &C::uiHeight).unsaved(),
        TmComponentField("loopMode", &C::loopMode).unsaved(),
        TmComponentField("interpolation", &C::interpolation).unsaved(),
    };
};
