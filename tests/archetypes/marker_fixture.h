#pragma once

#include <string>

#include "core/context/registry.h"
#include "scene/states/states_fixture.h"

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
};
