#pragma once

#include <ostream>
#include <string>

#include <fmt/ostream.h>

#include "core/ecs/entity.h"
#include "core/export.h"

namespace Tumbra::Scene {

/// How messages show an entity: its path, " <", its 32-bit value and ">";
/// "TmNull" when it is not alive.
std::string describe(ecs::entity entity);

}  // namespace Tumbra::Scene

namespace Tumbra::ecs {

/// Writes Tumbra::Scene::describe of the entity.
TM_API std::ostream& operator<<(std::ostream& stream, entity value);

}  // namespace Tumbra::ecs

/// Entities in formatted log messages print as the stream does.
template <>
struct fmt::formatter<Tumbra::ecs::entity> : fmt::ostream_formatter {};
