#include "scene/entities/name_cache.h"

#include "scene/entities/checked_at.h"

namespace Tumbra {

TmNameCache::TmNameCache() {
    entities_.max_load_factor(1.0f);
    names_.max_load_factor(1.0f);
    counters_.max_load_factor(1.0f);
}

void TmNameCache::emplace(ecs::entity entity, const std::string& name) {
    entities_[name] = entity;
    names_[entity] = name;
}

void TmNameCache::update(ecs::entity entity, const std::string& oldName,
                         const std::string& newName) {
    const auto known = names_.find(entity);
    if (known == names_.end()) return;
    entities_.erase(oldName);
    entities_[newName] = entity;
    known->second = newName;
}

bool TmNameCache::exists(ecs::entity entity) const {
    return names_.contains(entity);
}

bool TmNameCache::exists(const std::string& name) const {
    return entities_.contains(name);
}

std::uint32_t& TmNameCache::next(const std::string& name) {
    return counters_[name];
}

std::size_t TmNameCache::erase(const std::string& name) {
    const auto found = entities_.find(name);
    if (found == entities_.end()) return 0;
    const ecs::entity entity = found->second;
    entities_.erase(found);
    return names_.erase(entity);
}

void TmNameCache::erase(ecs::entity entity) {
    const auto found = names_.find(entity);
    if (found == names_.end()) return;
    entities_.erase(found->second);
    names_.erase(found);
}

const std::string& TmNameCache::at(ecs::entity entity) const {
    return Scene::checkedAt(names_, entity);
}

ecs::entity TmNameCache::at(const std::string& name) const {
    return Scene::checkedAt(entities_, name);
}

namespace Scene {

TmNameCache& nameCache() {
    // Process-wide, as the one scene's names and counters are kept for the run.
    static TmNameCache cache;
    return cache;
}

}  // namespace Scene

}  // namespace Tumbra
