#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/context/registry.h"
#include "scene/properties/property_block.h"
#include "scene/states/states_fixture.h"

/// A property written before a computation, and what it gives.
struct ClampCase {
    const char* name;
    std::function<void(TmPropertyBlock&)> write;
    std::function<double(Tumbra::ecs::entity)> read;
    double expected;
};

/// A solver with a marker member ("hip"), and reads of their components.
class MarkerFixture : public StatesFixture {
protected:
    using entity = Tumbra::ecs::entity;

    template <typename T>
    static T& get(entity e) {
        return TmRegistry.get<T>(e);
    }

    /// A marker member of the solver.
    entity member(const std::string& name) const {
        const entity e = make(TmArchetype::kMarker, name);
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(e, solver));
        return e;
    }

    /// Runs each case on a marker member of its own.
    void expectClamps(const std::vector<ClampCase>& cases, void (*compute)(entity)) const {
        for (const ClampCase& c : cases) {
            const entity e = member(c.name);
            c.write(block(e));
            compute(e);
            EXPECT_EQ(c.read(e), c.expected) << c.name;
        }
    }
};
