#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/context/library_context.h"
#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "core/host/default_host_interface.h"
#include "core/resources/capture_log.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/evaluation/evaluation.h"
#include "scene/graph/graph_context.h"
#include "scene/properties/parse.h"
#include "scene/properties/property_block.h"

/// One call of the test archetype's compute.
struct ComputeCall {
    Tumbra::ecs::entity entity;
    std::string property;
    Tumbra::Host::Interface* host;

    friend bool operator==(const ComputeCall&, const ComputeCall&) = default;
};

/// The archetype object of markers in these tests: records every compute and
/// answers kIgnored unless a rule for the property says otherwise. Other
/// archetypes have no object.
class TestArchetype final : public Tumbra::TmArchetypeBase {
public:
    using Rule = std::function<TmStatus(TmProperty&)>;

    const char* getTypeName() const override { return "kMarker"; }
    const char* getDefinition() const override { return "tmMarker.json"; }
    TmArchetype getArchetype() const override { return TmArchetype::kMarker; }

    TmStatus compute(Tumbra::ecs::entity entity, TmProperty* property,
                     Tumbra::Host::Interface* host) const override {
        calls.push_back({entity, property->getName(), host});
        const auto rule = rules.find({entity, property->getName()});
        return rule != rules.end() ? rule->second(*property) : TmStatus::kIgnored;
    }

    void on(Tumbra::ecs::entity entity, const std::string& property, Rule rule) {
        rules[{entity, property}] = std::move(rule);
    }

    mutable std::vector<ComputeCall> calls;

private:
    std::map<std::pair<Tumbra::ecs::entity, std::string>, Rule> rules;
};

/// The graph context, a host interface, evaluation started and a test
/// archetype; entities are built from template texts.
class EvaluationTest : public ::testing::Test {
protected:
    void SetUp() override {
        makeGraphContext();
        if (!TmGlobals->contains<TmContext>()) TmGlobals->emplace<TmContext>();
        Tumbra::Host::setInterface(&host);
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Evaluation::init());
        TmGlobals->emplace<Tumbra::TmArchetypeRegistry>().add(TmArchetype::kMarker, &archetype);
        TmOn<TmComputeEvent>().connect<&EvaluationTest::onCompute>(*this);
    }

    void TearDown() override {
        TmOn<TmComputeEvent>().disconnect<&EvaluationTest::onCompute>(*this);
    }

    /// A new entity of an archetype whose block has the given properties
    /// ("name":{definition}, ...).
    Tumbra::ecs::entity make(const std::string& properties,
                             TmArchetype archetype = TmArchetype::kMarker) {
        const Tumbra::ecs::entity entity = TmRegistry.create();
        TmRegistry.emplace<TmArchetypeComponent>(entity, archetype);
        EXPECT_EQ(TmStatus::kSuccess,
                  Tumbra::Properties::parseTemplate(
                      "tmTest.json", "{\"properties\":{" + properties + "}}", entity));
        return entity;
    }

    static TmPropertyBlock& block(Tumbra::ecs::entity entity) {
        return TmRegistry.get<TmPropertyBlock>(entity);
    }
    static TmProperty& property(Tumbra::ecs::entity entity, const std::string& name) {
        return *block(entity).findProperty(name);
    }
    static std::uint64_t node(Tumbra::ecs::entity entity, const std::string& name) {
        return property(entity, name).node;
    }
    static TmDependencyGraph& graph() { return TmGlobals->get<TmDependencyGraph>(); }

    static void connect(Tumbra::ecs::entity from, const std::string& out, Tumbra::ecs::entity to,
                        const std::string& in) {
        ASSERT_EQ(graph().connect(node(from, out), node(to, in)), TmStatus::kSuccess);
    }

    /// A rule that stores a value in a Scalar property and answers kSuccess.
    static TestArchetype::Rule writes(double value) {
        return [value](TmProperty& p) {
            static_cast<TmScalarProperty&>(p).setValue(value);
            return TmStatus::kSuccess;
        };
    }

    /// "<number>": an entity as messages print it while entities have no names.
    static std::string text(Tumbra::ecs::entity entity) {
        return "<" + std::to_string(Tumbra::ecs::to_integral(entity)) + ">";
    }

    void onCompute(TmComputeEvent& event) { computed.push_back(event); }

    CaptureLog log;
    Tumbra::Host::DefaultHostInterface host;
    TestArchetype& archetype = *new TestArchetype();  ///< owned by the archetype registry
    std::vector<TmComputeEvent> computed;
};
