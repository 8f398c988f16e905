#pragma once

#include "core/components/field_table.h"
#include "core/ecs/entity.h"

// The member caches: components on a member naming the container of its most
// recent membership connection of one kind, null when it has none. The
// archetypes of possible members create them; connecting, disconnecting and
// unassigning write them, each write followed by the update signal.

/// The solver the entity is a member of.
struct TmSceneComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

/// The group the entity is a member of.
struct TmGroupComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

/// The character the entity is a member of.
struct TmCharacterComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

/// The animation or simulation track the clip is a member of.
struct TmTrackMembershipComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

/// The clip the entity is a member of.
struct TmClipMembershipComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

/// Set true, with the update signal, when a member of the container joins or
/// leaves; the container's archetype then rebuilds its member list.
struct TmMembersChangedComponent {
    bool value = true;
};

template <>
struct TmFieldTable<TmSceneComponent> {
    using C = TmSceneComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entity", &C::entity).readOnly(),
    };
};

template <>
struct TmFieldTable<TmGroupComponent> {
    using C = TmGroupComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entity", &C::entity).readOnly(),
    };
};

template <>
struct TmFieldTable<TmCharacterComponent> {
    using C = TmCharacterComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entity", &C::entity).readOnly(),
    };
};

template <>
struct TmFieldTable<TmTrackMembershipComponent> {
    using C = TmTrackMembershipComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entity", &C::entity).readOnly(),
    };
};

template <>
struct TmFieldTable<TmClipMembershipComponent> {
    using C = TmClipMembershipComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entity", &C::entity).readOnly(),
    };
};

template <>
struct TmFieldTable<TmMembersChangedComponent> {
    using C = TmMembersChangedComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};
