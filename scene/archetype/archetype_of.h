#pragma once

#include <string>

#include "core/context/emplace_each.h"
#include "scene/archetype/archetype_base.h"
#include "scene/archetype/archetype_table.h"

namespace Tumbra {

/// An archetype object named by its row of the archetype table. Its create
/// is the base create followed by the given components, default-constructed
/// in order.
template <TmArchetype kBit, typename... Components>
class TmArchetypeOf : public TmArchetypeBase {
public:
    ecs::entity create(const std::string& name) const override {
        const ecs::entity entity = TmArchetypeBase::create(name);
        emplaceEach<Components...>(entity);
        return entity;
    }
    const char* getTypeName() const override { return kInfo.typeName; }
    const char* getDefinition() const override { return kInfo.definition; }
    std::uint32_t getIcon() const override { return kInfo.icon; }
    TmArchetype getArchetype() const override { return kBit; }

private:
    static constexpr Archetypes::ArchetypeInfo kInfo = Archetypes::info(kBit);
};

}  // namespace Tumbra
