#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tumbra::Renderer3D::OpenGL {

/// Named GPU resource records of one kind: a hash map (maximum load factor
/// 1.0) that also remembers the order in which names were first stored, so
/// that walks over it (loading every program, resetting every record) go in
/// creation order. Entries are never removed; records stay where they are.
template <typename T>
class ResourceRegistry {
public:
    ResourceRegistry() { entries_.max_load_factor(1.0f); }
    ResourceRegistry(const ResourceRegistry&) = delete;
    ResourceRegistry& operator=(const ResourceRegistry&) = delete;

    /// The entry of that name, made empty (a new one goes last in the order);
    /// the GL objects an existing entry held are not released.
    T& store(const std::string& name, T record = T{}) {
        const auto [entry, inserted] = entries_.try_emplace(name);
        if (inserted) order_.push_back(&*entry);
        entry->second = std::move(record);
        return entry->second;
    }

    /// The entry of that name, or null.
    T* find(const std::string& name) {
        const auto entry = entries_.find(name);
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    /// Calls `visit(name, record)` for every entry in creation order.
    template <typename Visit>
    void forEach(Visit&& visit) {
        for (auto* entry : order_) visit(entry->first, entry->second);
    }

    /// The names in creation order.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto* entry : order_) all.push_back(entry->first);
        return all;
    }

    std::size_t size() const { return order_.size(); }

private:
    std::unordered_map<std::string, T> entries_;
    std::vector<typename std::unordered_map<std::string, T>::value_type*> order_;
};

}  // namespace Tumbra::Renderer3D::OpenGL
