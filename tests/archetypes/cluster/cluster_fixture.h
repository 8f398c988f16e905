#pragma once

#include <string>

#include "archetypes/cluster/cluster.h"
#include "core/context/registry.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/properties/property_block.h"
#include "scene/states/states_fixture.h"

/// The solver of StatesFixture with cluster members.
class ClusterFixture : public StatesFixture {
protected:
    using entity = Tumbra::ecs::entity;

    template <typename T>
    static T& get(entity e) {
        return TmRegistry.get<T>(e);
    }

    /// A cluster member of the solver with the mesh as "inputMesh".
    entity cluster(const std::string& name, const TmMesh& mesh) const {
        const entity e = make(TmArchetype::kCluster, name);
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(e, solver));
        block(e).setMesh("inputMesh", mesh);
        return e;
    }

    /// Computes the property through the cluster's archetype object.
    TmStatus compute(entity e, const char* name) {
        const Tumbra::TmArchetypeBase* object =
            TmGlobals->get<Tumbra::TmArchetypeRegistry>().get(TmArchetype::kCluster);
        return object->compute(e, block(e).findProperty(name), &host);
    }

    void split(entity e) { Tumbra::TmCluster::computeMeshState(e, host); }
};
