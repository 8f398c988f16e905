#pragma once

#include <string_view>

#include "core/ecs/entity.h"

namespace Tumbra::ecs {

/// Throws std::logic_error: "<what>: <type> on entity <value>" (misuse of the registry).
[[noreturn]] void fail(std::string_view what, std::string_view type, entity e);

/// Throws std::logic_error: "<what>: <type>".
[[noreturn]] void fail(std::string_view what, std::string_view type);

}  // namespace Tumbra::ecs
