#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/enums.h"
#include "scene/properties/property_handle.h"

/// Bits of a property's 16-bit flag word.
namespace TmPropertyFlags {
inline constexpr std::uint16_t kReadable = 1;      ///< recorded only
inline constexpr std::uint16_t kAnimatable = 2;    ///< may be keyed
inline constexpr std::uint16_t kWritable = 8;      ///< evaluation may compute it
inline constexpr std::uint16_t kDeveloper = 0x40;  ///< recorded only
inline constexpr std::uint16_t kArray = 0x80;      ///< takes several inputs
inline constexpr std::uint16_t kPromoted = 0x100;  ///< shown first
inline constexpr std::uint16_t kDynamic = 0x200;   ///< added at run time
/// What every property starts with.
inline constexpr std::uint16_t kInitial = kReadable | kWritable;
}  // namespace TmPropertyFlags

/// A named, typed value of an entity; one concrete class per TmPropertyType
/// holds the value inline (see property_values.h). Owned by the entity's
/// TmPropertyBlock, which assigns the graph node.
class TM_API TmProperty {
public:
    TmProperty(std::string name, TmPropertyType type);
    virtual ~TmProperty() = default;
    TmProperty(const TmProperty&) = delete;
    TmProperty& operator=(const TmProperty&) = delete;

    /// Untyped access to the current value of the double-based classes; null
    /// for the others.
    virtual void* data() { return nullptr; }
    virtual TmPropertyType getType() const = 0;

    const std::string& getName() const { return name; }
    Tumbra::ecs::entity getEntity() const { return entity; }
    bool hasFlag(std::uint16_t flag) const { return (flags & flag) != 0; }
    void setFlag(std::uint16_t flag, bool on);

    /// The properties of the valid outgoing (incoming) neighbours of this
    /// property's node in the dependency graph, in the graph's order.
    std::vector<TmProperty*> getOutgoing() const;
    std::vector<TmProperty*> getIncoming() const;

    std::string name;                                ///< unique within its block
    std::string typeName;                            ///< "Boolean", "Scalar3", ...
    std::uint64_t node = 0;                          ///< dependency-graph node, 0 until in a block
    Tumbra::ecs::entity entity = Tumbra::ecs::null;  ///< the owner
    std::uint16_t flags = TmPropertyFlags::kInitial;
    /// Names of the properties of the same entity that this one affects.
    std::unordered_set<std::string> affects;
    /// Position in its block (TmPropertyHandle::slot), set with the node.
    std::uint16_t slot = TmPropertyHandle::kNoSlot;
};
