#pragma once

#include <cstdint>
#include <string>

#include "core/ecs/entity.h"
#include "core/events/property_events.h"
#include "core/shared/enums.h"

class TmProperty;

namespace Tumbra {

namespace Host {
class Interface;
}

/// An icon-atlas cell as one value: x in the low 16 bits, y in the high 16.
constexpr std::uint32_t iconCell(std::uint16_t x, std::uint16_t y) {
    return x | (std::uint32_t{y} << 16);
}

/// The interface of the archetype objects: one stateless object per archetype
/// creates that archetype's entities, computes their outputs when the
/// dependency graph pulls them, hears their property events and releases what
/// it holds before an entity is destroyed. The order of the virtual functions
/// is fixed.
class TmArchetypeBase {
public:
    TmArchetypeBase() = default;
    TmArchetypeBase(const TmArchetypeBase&) = delete;
    TmArchetypeBase& operator=(const TmArchetypeBase&) = delete;

    /// Makes an entity with the base components, in order, and its property
    /// block built from the archetype's schema; overrides call it first.
    /// std::runtime_error "Failed to install <schema>", and no entity, when
    /// the block cannot be built.
    virtual ecs::entity create(const std::string& name) const;
    /// "kSolver", "kMarker", ...
    virtual const char* getTypeName() const = 0;
    /// The archetype's schema file in the resource group ("tmSolver.json").
    virtual const char* getDefinition() const = 0;
    /// The interface's icon cell; the base cell (18, 1).
    virtual std::uint32_t getIcon() const;
    /// The archetype bit of the entities this object makes.
    virtual TmArchetype getArchetype() const = 0;
    /// Hears the writes of the properties of this archetype's entities; nothing.
    virtual void onPropertyChanged(TmPropertyChangedEvent event) const;
    /// Hears connections made into this archetype's properties; nothing.
    virtual void onPropertyConnected(TmPropertyConnectedEvent event) const;
    /// Hears connections removed from this archetype's properties; nothing.
    virtual void onPropertyDisconnected(TmPropertyDisconnectedEvent event) const;
    /// Computes a property and writes its value into it: kSuccess, kFailure
    /// when the computation failed, kIgnored for a property it does not
    /// compute (the base computes none).
    virtual TmStatus compute(ecs::entity entity, TmProperty* property, Host::Interface* host) const;
    /// Releases what the object holds for an entity about to be destroyed;
    /// the base holds nothing and answers kIgnored.
    virtual TmStatus preDestructor(ecs::entity entity) const;
    virtual ~TmArchetypeBase() = default;
};

}  // namespace Tumbra
