#pragma once

#include <string_view>

namespace Tumbra::Host {

/// Throws std::logic_error naming the hook: the scene operation behind its
/// default is not part of the library.
[[noreturn]] void unavailableOperation(std::string_view hook);

}  // namespace Tumbra::Host
