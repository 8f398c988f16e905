#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <rapidjson/document.h>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "scene/io/json_component.h"

namespace Tumbra::IO {

/// Read-only handle over the root of a parsed scene document: finds an
/// entity's component under "entities" / key / "components" / component. It
/// holds only a reference; the caller parses the document and keeps it alive.
/// Safe on any JSON value: a level that is missing or of another kind counts
/// as missing. The entities are indexed by key once, when the handle is made,
/// so the document must not change while the handle is in use.
class TM_API JsonRegistry {
public:
    explicit JsonRegistry(const rapidjson::Value& root);

    /// True when the entity of that key has the component. Never throws.
    bool has(const std::string& key, const char* component) const;

    /// The component of the entity of that key. std::runtime_error "<key> did
    /// not exist" when there is no such entity, "<key> did not have
    /// <component>" when it lacks the component.
    JsonComponent get(const std::string& key, const char* component) const;
    /// The same with the entity's key, its 32-bit value as unsigned decimal text.
    JsonComponent get(ecs::entity entity, const char* component) const;

private:
    /// The object of the entity of that key, or null.
    const rapidjson::Value* entityOf(std::string_view key) const;

    /// The first entity of each key under "entities".
    std::unordered_map<std::string_view, const rapidjson::Value*> entities_;
};

}  // namespace Tumbra::IO
