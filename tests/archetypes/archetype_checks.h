#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context/registry.h"
#include "core/ecs/construction_order.h"
#include "core/host/host_interface.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/entities/create.h"
#include "scene/properties/property.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_values.h"

// Checks of what an archetype object makes and computes.
namespace ArchetypeChecks {

using Tumbra::ecs::entity;

/// A field of a fresh entity and the value it must have.
struct Field {
    const char* name;
    double actual;
    double expected;
};

inline void expectFields(const std::vector<Field>& fields) {
    for (const Field& field : fields) EXPECT_EQ(field.actual, field.expected) << field.name;
}

/// Creates an entity of the archetype and checks that, of all the component
/// types, exactly these were constructed, in this order.
template <typename... Components>
entity createsInOrder(TmArchetype archetype, const std::string& name) {
    const std::vector<std::string> order = ConstructionOrder::watch<Components...>();
    ConstructionOrder::gHeard.clear();
    const entity e = Tumbra::Scene::create(archetype, name, Tumbra::ecs::null);
    EXPECT_EQ(ConstructionOrder::gHeard, order);
    return e;
}

/// Computes the property through the archetype object of the entity.
inline TmStatus compute(entity e, const std::string& property, Tumbra::Host::Interface& host) {
    const Tumbra::TmArchetypeBase* object = TmGlobals->get<Tumbra::TmArchetypeRegistry>().get(
        TmRegistry.get<TmArchetypeComponent>(e).value);
    return object->compute(e, TmRegistry.get<TmPropertyBlock>(e).findProperty(property), &host);
}

/// The value an integer property holds, read without evaluating anything.
inline int stored(entity e, const std::string& name) {
    return static_cast<const TmIntegerProperty*>(
               TmRegistry.get<TmPropertyBlock>(e).findProperty(name))
        ->value();
}

/// Counts the update signals of a component type.
template <typename T>
struct Updates {
    static inline int heard = 0;
    static void hear(Tumbra::ecs::registry&, entity) { ++heard; }
    static void watch() { TmRegistry.on_update<T>().template connect<&hear>(); }
};

}  // namespace ArchetypeChecks
