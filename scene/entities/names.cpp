#include "scene/entities/names.h"

#include <cctype>
#include <cstdint>

#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/entities/name_cache.h"

namespace Tumbra::Scene {

namespace {

/// "<what N>" with the entity's 32-bit value.
std::string placeholder(const char* what, ecs::entity entity) {
    return std::string("<") + what + " " + std::to_string(ecs::to_integral(entity)) + ">";
}

}  // namespace

std::string makeUniqueName(const std::string& name) {
    TmNameCache& cache = nameCache();
    if (!cache.exists(name)) return name;
    std::uint32_t& counter = cache.next(name);
    std::string candidate;
    candidate.reserve(name.size() + 10);
    const auto taken = [&](std::uint32_t number) {
        candidate = name + std::to_string(number);
        return cache.exists(candidate);
    };
    if (counter == 0) {
        while (taken(counter)) ++counter;
    } else {
        while (taken(counter++)) {}
    }
    return candidate;
}

TmStatus setName(ecs::entity entity, const std::string& name) {
    TmNameComponent& component = TmRegistry.get<TmNameComponent>(entity);
    const std::string oldName = component.value;
    component.value = makeUniqueName(name);
    nameCache().update(entity, oldName, component.value);
    return TmStatus::kSuccess;
}

std::string getName(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) return placeholder("invalid", entity);
    const TmNameComponent* component = TmRegistry.try_get<TmNameComponent>(entity);
    return component ? component->value : placeholder("noname", entity);
}

std::string getPath(ecs::entity entity) {
    const TmNameComponent& component = TmRegistry.get<TmNameComponent>(entity);
    return component.path.empty() ? "/" + component.value : component.path;
}

std::string getShortestPath(ecs::entity entity) {
    return TmRegistry.get<TmNameComponent>(entity).shortestPath;
}

std::string nameQuery(ecs::entity entity, std::string (*query)(ecs::entity)) {
    return TmRegistry.all_of<TmNameComponent>(entity) ? query(entity) : "<Missing TmNameComponent>";
}

ecs::entity findByName(const std::string& name, TmArchetype archetype) {
    const TmNameCache& cache = nameCache();
    if (!cache.exists(name)) return ecs::null;
    const ecs::entity entity = cache.at(name);
    return Archetypes::isarchetype(entity, archetype) ? entity : ecs::entity{ecs::null};
}

std::string getPersistentId(ecs::entity entity) {
    return std::to_string(ecs::to_integral(entity));
}

ecs::entity persistentIdToEntity(std::string text) {
    std::size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    constexpr std::uint64_t kLargest = 0xFFFFFFFF;
    std::uint64_t value = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        value = value * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        if (value > kLargest) return ecs::null;
    }
    const auto bits = static_cast<std::uint32_t>(value);
    return ecs::entity{negative ? 0u - bits : bits};
}

}  // namespace Tumbra::Scene
