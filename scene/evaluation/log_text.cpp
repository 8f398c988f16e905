#include "scene/evaluation/log_text.h"

#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "scene/properties/property_queries.h"

namespace Tumbra::Evaluation {

spdlog::logger& logger(TmLoggingName name) {
    return Logging::acquire(name);
}

std::string entityText(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) return "TmNull";
    const auto getName = Properties::hooks().getName;
    std::string text = getName ? getName(entity) + " " : std::string();
    return text + "<" + std::to_string(ecs::to_integral(entity)) + ">";
}

}  // namespace Tumbra::Evaluation
