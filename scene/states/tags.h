#pragma once

#include "core/components/field_table.h"
#include "core/ecs/entity.h"
#include "core/shared/enums.h"

namespace Tumbra {

/// Tag of a transient entity: the manipulator asks the host to remove every
/// one when Live Mode is left or entered again.
struct TmIsTransientComponent {};

}  // namespace Tumbra

/// Tag of an entity whose one-time set-up was done; set and read by the
/// archetypes.
struct ScenegraphIsInitialised {};

/// Tag of an entity that its solver destroys at its next collection.
struct TmDestroyComponent {};

namespace Tumbra::Scene {

/// true: adds the tag (kSuccess). false: removes it, kSuccess when it was
/// there and kIgnored when it was not.
TmStatus setTransient(ecs::entity entity, bool value);
/// Whether the entity (this version) carries the tag.
bool isTransient(ecs::entity entity);
/// Adds or replaces ScenegraphIsInitialised; kSuccess.
TmStatus setInitialised(ecs::entity entity);
bool isInitialised(ecs::entity entity);

}  // namespace Tumbra::Scene

template <>
struct TmFieldTable<Tumbra::TmIsTransientComponent> {
    static constexpr std::tuple<> kFields{};
};

template <>
struct TmFieldTable<ScenegraphIsInitialised> {
    static constexpr std::tuple<> kFields{};
};

template <>
struct TmFieldTable<TmDestroyComponent> {
    static constexpr std::tuple<> kFields{};
};
