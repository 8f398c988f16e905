#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/ecs/entity.h"

namespace Tumbra {

/// The two-way index between the names of the scene model's entities and the
/// entities, with a suffix counter per base name for making names unique.
/// One instance for the scene model (Tumbra::Scene::nameCache); host thread
/// only.
class TmNameCache {
public:
    TmNameCache();

    /// Enters the pair, overwriting an entry of the name or of the entity.
    void emplace(ecs::entity entity, const std::string& name);
    /// Renames a known entity: oldName leaves, newName comes in. Nothing for
    /// an entity the cache does not know.
    void update(ecs::entity entity, const std::string& oldName, const std::string& newName);
    bool exists(ecs::entity entity) const;
    bool exists(const std::string& name) const;
    /// The suffix counter of a base name, made 0 when absent; never removed.
    std::uint32_t& next(const std::string& name);
    /// Removes the name and its entity; the number of entities removed (0 or 1).
    std::size_t erase(const std::string& name);
    /// Removes the entity and its name; nothing when the entity is unknown.
    void erase(ecs::entity entity);
    /// std::out_of_range when absent.
    const std::string& at(ecs::entity entity) const;
    /// std::out_of_range when absent.
    ecs::entity at(const std::string& name) const;

private:
    std::unordered_map<std::string, ecs::entity> entities_;
    std::unordered_map<ecs::entity, std::string> names_;
    std::unordered_map<std::string, std::uint32_t> counters_;
};

namespace Scene {

/// The scene model's one name cache, empty at load and never cleared.
TmNameCache& nameCache();

}  // namespace Scene

}  // namespace Tumbra
