#include "simulation/cooking/cooking_report.h"

#include <string>

#include "core/context/registry.h"
#include "core/host/host_interface.h"

namespace Tumbra::Cooking {

Dish& dish(ecs::entity entity) {
    TmCookingReport* report = TmGlobals->find<TmCookingReport>();
    if (!report) report = &TmGlobals->emplace<TmCookingReport>();
    return report->dishes[entity];
}

void serveDishes(TmCookingReport& report) {
    Host::Interface* host = Host::getInterface();
    double milliseconds = 0.0;
    std::int32_t count = 0;
    for (const auto& [entity, dish] : report.dishes) {
        milliseconds += dish.milliseconds;
        count += dish.count;
        if (!dish.message.empty())
            host->message("Tumbra Chef: " + dish.message, TmLoggingLevel::kInfo);
    }
    if (count > 0)
        host->message("Tumbra Chef: " + std::to_string(count) + " dishes cooked in " +
                          std::to_string(milliseconds) + " ms, bon appetit",
                      TmLoggingLevel::kInfo);
    report.dishes.clear();
}

}  // namespace Tumbra::Cooking
