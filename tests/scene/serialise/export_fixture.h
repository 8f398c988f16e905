#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/logging/output_streams.h"
#include "core/main/singletons.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/member_caches.h"
#include "tests/scene/serialise/json_check.h"

/// A host whose "export" answers come from a table: an entity the table
/// lacks has no "export" property.
class ExportFlagHost : public Tumbra::Host::Interface {
public:
    bool hasProperty(Tumbra::ecs::entity entity, const std::string& name) override {
        return name == "export" && flags.contains(entity);
    }
    bool getBoolean(Tumbra::ecs::entity entity, const std::string& name) const override {
        asked += std::to_string(Tumbra::ecs::to_integral(entity)) + " ";
        return name == "export" && flags.at(entity);
    }

    std::map<Tumbra::ecs::entity, bool> flags;
    mutable std::string asked;  ///< the entities getBoolean was asked about, in order
};

/// The context singletons and a host answering "export" from its table, with
/// the warning stream captured. Entities are made by hand: an archetype, a
/// name in creation order and an "export" flag.
class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Tumbra::Context::createSingletons();
        TmRegistry.destroy(TmRegistry.create());
        Tumbra::setLoggingErrorStream(&warnings);
        Tumbra::Host::setInterface(&host);
    }

    void TearDown() override { Tumbra::setLoggingErrorStream(nullptr); }

    Tumbra::ecs::entity make(TmArchetype archetype, const std::string& name, bool exports = true) {
        const Tumbra::ecs::entity entity = TmRegistry.create();
        TmRegistry.emplace<TmArchetypeComponent>(entity, archetype);
        TmRegistry.emplace<TmNameComponent>(entity, name, "|" + name, name);
        host.flags[entity] = exports;
        return entity;
    }

    /// A marker (or other member) of `scene`, in `group`.
    Tumbra::ecs::entity member(TmArchetype archetype, const std::string& name,
                               Tumbra::ecs::entity scene,
                               Tumbra::ecs::entity group = Tumbra::ecs::null, bool exports = true) {
        const Tumbra::ecs::entity entity = make(archetype, name, exports);
        TmRegistry.emplace<TmSceneComponent>(entity, scene);
        TmRegistry.emplace<TmGroupComponent>(entity, group);
        return entity;
    }

    ExportFlagHost host;
    std::ostringstream warnings;
};
