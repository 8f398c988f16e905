#pragma once

#include "core/components/field_table.h"
#include "core/ecs/entity.h"
#include "core/shared/enums.h"

namespace Tumbra {

/// Tag of a default entity: kept for the whole run.
struct TmIsDefaultComponent {};

/// Tag of an entity made for the system's own use.
struct TmIsInternalComponent {};

}  // namespace Tumbra

namespace Tumbra::Scene {

/// true: adds the tag (kSuccess). false: removes it, kSuccess when it was
/// there and kIgnored when it was not.
TmStatus setDefault(ecs::entity entity, bool value);
TmStatus setInternal(ecs::entity entity, bool value);
/// Whether the entity (this version) carries the tag.
bool isDefault(ecs::entity entity);
bool isInternal(ecs::entity entity);

}  // namespace Tumbra::Scene

template <>
struct TmFieldTable<Tumbra::TmIsDefaultComponent> {
    static constexpr std::tuple<> kFields{};
};

template <>
struct TmFieldTable<Tumbra::TmIsInternalComponent> {
    static constexpr std::tuple<> kFields{};
};
