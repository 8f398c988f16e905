#include "core/context/entity_names.h"

#include <unordered_set>

#include "core/context/registry.h"

namespace Tumbra {

const char* TmName(ecs::entity entity) {
    return TmRegistry.get<TmNameComponent>(entity).value.c_str();
}

std::string makeUniqueName(const std::string& name) {
    std::unordered_set<std::string> used;
    TmRegistry.view<TmNameComponent>().each(
        [&used](const TmNameComponent& n) { used.insert(n.value); });
    if (!used.contains(name)) return name;
    for (unsigned long long suffix = 0;; ++suffix) {
        std::string candidate = name + std::to_string(suffix);
        if (!used.contains(candidate)) return candidate;
    }
}

}  // namespace Tumbra

std::string& operator+=(std::string& text, Tumbra::ecs::entity entity) {
    return text += TmRegistry.valid(entity) ? Tumbra::TmName(entity) : "entt::null";
}
