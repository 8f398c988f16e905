#include "simulation/world/cooking_report.h"

#include "core/host/interface.h"

namespace Tumbra::PhysXSystem {

void serveDishes(Dishes& dishes) {
    Host::Interface* host = Host::getInterface();
    double milliseconds = 0.0;
    std::int32_t count = 0;
    for (const auto& [entity, dish] : dishes) {
        milliseconds += dish.milliseconds;
        count += dish.count;
        if (!dish.message.empty())
            host->message("Tumbra Chef: " + dish.message, TmLoggingLevel::kInfo);
    }
    if (count > 0)
        host->message("Tumbra Chef: " + std::to_string(count) + " dishes cooked " + "in " +
                          std::to_string(milliseconds) + " ms, bon appetit",
                      TmLoggingLevel::kInfo);
    dishes.clear();
}

}  // namespace Tumbra::PhysXSystem
