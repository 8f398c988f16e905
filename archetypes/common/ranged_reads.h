#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/ecs/entity.h"
#include "core/host/host_interface.h"
#include "core/math/types.h"

// Reads of the values the simulation takes, through the host interface, kept
// inside what the entity's archetype schema allows. A value outside the
// schema's "min" and "max" is clamped into them; NaN takes the schema's
// default, and an infinity or a value past the float range the bound on its
// side, or the default where that side is open. Each value replaced is said
// once per entity, property and value, as a warning that names all three.
namespace Tumbra::Reads {

/// The rule: `value` kept inside [lowest, highest] (either may be infinite),
/// `fallback` for NaN and for a value beyond the float range on an open side.
double clampToRange(double value, double lowest, double highest, double fallback);

double rangedScalar(const Host::Interface& host, ecs::entity entity, const char* name);
double rangedLinear(const Host::Interface& host, ecs::entity entity, const char* name);
std::int32_t rangedInteger(const Host::Interface& host, ecs::entity entity, const char* name);
Math::Vector3d rangedScalar3(const Host::Interface& host, ecs::entity entity, const char* name);
Math::Vector3d rangedLinear3(const Host::Interface& host, ecs::entity entity, const char* name);

/// rangedScalar with the range's lower end raised to `lowest`: for a value
/// whose schema is open below though the simulation takes nothing under it.
double rangedScalarAtLeast(const Host::Interface& host, ecs::entity entity, const char* name,
                           double lowest);

/// Reads that replace only what is not finite in single precision (as the
/// ranged reads do), for values the simulation takes beyond the schema's
/// range.
double finiteScalar(const Host::Interface& host, ecs::entity entity, const char* name);
/// A vector already read (an Angular3 as radians, ...).
Math::Vector3d finiteVector(ecs::entity entity, const char* name, const Math::Vector3d& value);

/// The matrix when every element is finite and its 3 x 3 part is not
/// singular (no axis of scale 0); none, said once, otherwise.
std::optional<Math::Matrix4d> usableMatrix(const Host::Interface& host, ecs::entity entity,
                                           const char* name);

/// Says once, as a warning, that the entity's property holds `value` and the
/// simulation reads `used` instead; `why` is put between them.
void warnOnce(ecs::entity entity, std::string_view name, double value, std::string_view why,
              double used);

}  // namespace Tumbra::Reads
