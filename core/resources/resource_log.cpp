#include "core/resources/resource_log.h"

#include <spdlog/spdlog.h>

namespace Tumbra::Resources {

void log(TmLoggingLevel level, std::string_view text) {
    spdlog::default_logger_raw()->log(static_cast<spdlog::level::level_enum>(level), text);
}

}  // namespace Tumbra::Resources
