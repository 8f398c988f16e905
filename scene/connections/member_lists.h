#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

/// The members that Scene::findMembers found, by container and archetype,
/// enabled or not, kept while the dependency graph's topology revision stays
/// the one they were found at: a membership is an edge of that graph, and
/// each change of its nodes, edges or their validity raises the revision
/// (an entity's archetype and a node's property never change). Whether a
/// member is enabled changes without it, so findMembers tests that each
/// time. A context singleton.
struct TmMemberLists {
    using Key = std::pair<Tumbra::ecs::entity, TmArchetype>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            const std::uint64_t container = Tumbra::ecs::to_integral(key.first);
            return std::hash<std::uint64_t>{}(container << 32 |
                                              static_cast<std::uint32_t>(key.second));
        }
    };
    std::uint64_t topology = 0;  ///< the revision the lists were found at
    std::unordered_map<Key, std::vector<Tumbra::ecs::entity>, KeyHash> lists;
};
