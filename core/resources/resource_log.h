#pragma once

#include <string_view>

#include "core/shared/enums.h"

namespace Tumbra::Resources {

/// Writes one line about the resource group or its templates to the log.
void log(TmLoggingLevel level, std::string_view text);

}  // namespace Tumbra::Resources
