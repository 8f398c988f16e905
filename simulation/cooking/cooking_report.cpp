#include "simulation/cooking/cooking_report.h"

#include "core/context/registry.h"

namespace Tumbra::Cooking {

Dish& dish(ecs::entity entity) {
    TmCookingReport* report = TmGlobals->find<TmCookingReport>();
    if (!report) report = &TmGlobals->emplace<TmCookingReport>();
    return report->dishes[entity];
}

}  // namespace Tumbra::Cooking
