#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "archetypes/archetypes.h"
#include "archetypes/instrument/instrument_registry.h"
#include "core/context/registry.h"
#include "core/host/default_host_interface.h"
#include "core/logging/logging_capture.h"
#include "core/main/singletons.h"
#include "scene/archetype/event_routing.h"
#include "scene/entities/defaults.h"
#include "scene/evaluation/evaluation.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_queries.h"

/// The library as start-up leaves it, up to and including the default
/// entities, with the log and the warning stream captured; each test runs in
/// a process of its own.
class SceneFixture : public LoggingCapture {
protected:
    void SetUp() override {
        LoggingCapture::SetUp();
        Tumbra::setLoggingErrorStream(&warnings);
        Tumbra::Host::setInterface(&host);
        Tumbra::Context::createSingletons();
        TmRegistry.destroy(TmRegistry.create());
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Logging::init());
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Properties::init());
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Evaluation::init());
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Event::init());
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Archetypes::init());
        TmGlobals->emplace<TmInstrumentRegistry>();
        if (initScene) {
            EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::init());
        }
    }

    static TmPropertyBlock& block(Tumbra::ecs::entity entity) {
        return TmRegistry.get<TmPropertyBlock>(entity);
    }
    static Tumbra::ecs::entity slot(TmDefault slot) { return Tumbra::Scene::getDefault(slot); }

    /// Whether a connection S.a -> D.b exists in the dependency graph.
    static bool connected(Tumbra::ecs::entity s, const std::string& a, Tumbra::ecs::entity d,
                          const std::string& b) {
        return TmGlobals->get<TmDependencyGraph>().has_edge(block(s).findProperty(a)->node,
                                                            block(d).findProperty(b)->node);
    }

    bool initScene = true;
    std::ostringstream warnings;
    Tumbra::Host::DefaultHostInterface host;
};
