#pragma once

#include <cstdint>
#include <vector>

#include "core/components/field_table.h"
#include "core/components/live_event_component.h"
#include "core/ecs/entity.h"

/// Settings and state of Live Mode.
struct TmLiveManipulator {
    bool play = false;
    bool record = false;
    Tumbra::ecs::entity grabbed{Tumbra::ecs::null};
    bool drop = false;
    bool tense = false;
    bool dropPersistent = false;
    bool tensePersistent = false;
    bool transferOnRelease = false;
    bool keyframeOnRelease = false;
    bool resetOnTimeChanged = false;
    bool translateOnly = false;
    float stiffness = 1.0f;
    float dampingRatio = 0.1f;
    float tension = 1.0f;
    float gravity = 1.0f;
    float dropDamping = 0.2f;
    float airDensity = 5.0f;
    float linearDamping = 5.0f;
    float angularDamping = 10.0f;
    float sleepThreshold = 0.1f;
    bool forcedViewportUpdate = false;
    bool deferredViewportUpdate = false;
    bool deferredReset = false;
    bool includeFields = false;
    bool includePins = false;
    bool isScrubbing = false;
    bool isSynchronised = false;
    std::int32_t tick = 0;
    bool isRunning = false;
    std::vector<std::uint64_t> maskedIds;
    std::vector<std::uint64_t> frozenIds;
    /// Queued Live Mode interactions, oldest first.
    std::vector<TmLiveEventComponent> events;
};

/// Scripts set every setting; the grabbed entity, the id lists and the
/// event queue are the system's.
template <>
struct TmFieldTable<TmLiveManipulator> {
    using C = TmLiveManipulator;
    static constexpr std::tuple kFields{
        TmComponentField("play", &C::play),
        TmComponentField("record", &C::record),
        TmComponentField("grabbed", &C::grabbed).readOnly(),
        TmComponentField("drop", &C::drop),
        TmComponentField("tense", &C::tense),
        TmComponentField("dropPersistent", &C::dropPersistent),
        TmComponentField("tensePersistent", &C::tensePersistent),
        TmComponentField("transferOnRelease", &C::transferOnRelease),
        TmComponentField("keyframeOnRelease", &C::keyframeOnRelease),
        TmComponentField("resetOnTimeChanged", &C::resetOnTimeChanged),
        TmComponentField("translateOnly", &C::translateOnly),
        TmComponentField("stiffness", &C::stiffness),
        TmComponentField("dampingRatio", &C::dampingRatio),
        TmComponentField("tension", &C::tension),
        TmComponentField("gravity", &C::gravity),
        TmComponentField("dropDamping", &C::dropDamping),
        TmComponentField("airDensity", &C::airDensity),
        TmComponentField("linearDamping", &C::linearDamping),
        TmComponentField("angularDamping", &C::angularDamping),
        TmComponentField("sleepThreshold", &C::sleepThreshold),
        TmComponentField("forcedViewportUpdate", &C::forcedViewportUpdate),
        TmComponentField("deferredViewportUpdate", &C::deferredViewportUpdate),
        TmComponentField("deferredReset", &C::deferredReset),
        TmComponentField("includeFields", &C::includeFields),
        TmComponentField("includePins", &C::includePins),
        TmComponentField("isScrubbing", &C::isScrubbing),
        TmComponentField("isSynchronised", &C::isSynchronised),
        TmComponentField("tick", &C::tick),
        TmComponentField("isRunning", &C::isRunning),
        TmComponentField("maskedIds", &C::maskedIds).readOnly(),
        TmComponentField("frozenIds", &C::frozenIds).readOnly(),
        TmComponentField("events", &C::events).readOnly(),
    };
};
