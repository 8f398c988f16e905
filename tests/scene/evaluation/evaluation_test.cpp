#include <gtest/gtest.h>

#include "core/api/properties.h"
#include "core/logging/loggers.h"
#include "scene/evaluation/compute.h"
#include "scene/evaluation/evaluation_fixture.h"
#include "scene/graph/entity_validity.h"

using Tumbra::ecs::entity;
namespace Evaluation = Tumbra::Evaluation;

namespace {

constexpr const char* kScalars4 =
    R"("w":{"type":"Scalar"},"x":{"type":"Scalar"},"y":{"type":"Scalar"},"z":{"type":"Scalar"})";
constexpr const char* kInOut = R"("in":{"type":"Scalar"},"out":{"type":"Scalar"})";

/// A feeds B: the diamond w -> x -> z, w -> y -> z inside A (x into z added
/// first), A.z -> B.in between them and B.in -> B.out inside B.
class EvaluationPull : public EvaluationTest {
protected:
    void SetUp() override {
        EvaluationTest::SetUp();
        a = make(kScalars4);
        b = make(kInOut);
        connect(a, "w", a, "x");
        connect(a, "w", a, "y");
        connect(a, "x", a, "z");
        connect(a, "y", a, "z");
        connect(a, "z", b, "in");
        connect(b, "in", b, "out");
        archetype.on(a, "z", writes(4.0));
        archetype.on(b, "out", [this](TmProperty& out) {
            static_cast<TmScalarProperty&>(out).setValue(2.0 * block(b).getScalar("in"));
            return TmStatus::kSuccess;
        });
    }

    std::vector<ComputeCall>
    expectedCalls(const std::vector<std::pair<entity, const char*>>& order) {
        std::vector<ComputeCall> calls;
        for (const auto& [e, name] : order) calls.push_back({e, name, &host});
        return calls;
    }

    void expectAllClean() {
        for (const char* name : {"w", "x", "y", "z"})
            EXPECT_FALSE(graph().isDirty(node(a, name))) << name;
        for (const char* name : {"in", "out"}) EXPECT_FALSE(graph().isDirty(node(b, name))) << name;
    }

    entity a{};
    entity b{};
};

}  // namespace

TEST_F(EvaluationPull, ReadComputesUpstreamOnceInDependencyOrder) {
    EXPECT_EQ(block(b).getScalar("out"), 8.0);
    EXPECT_EQ(archetype.calls,
              expectedCalls({{a, "w"}, {a, "y"}, {a, "x"}, {a, "z"}, {b, "in"}, {b, "out"}}));
    // B.in answered kIgnored and keeps the value copied from A.z.
    EXPECT_EQ(block(b).getScalar("in"), 4.0);
    expectAllClean();
    ASSERT_EQ(computed.size(), 6u);
    EXPECT_EQ(computed[3].entity, a);
    EXPECT_EQ(computed[3].property, &property(a, "z"));
    EXPECT_EQ(computed[3].status, TmStatus::kSuccess);
    EXPECT_EQ(computed[4].status, TmStatus::kIgnored);

    // Clean now: reading again computes nothing.
    archetype.calls.clear();
    EXPECT_EQ(Evaluation::evaluate(node(b, "out")), TmStatus::kClean);
    EXPECT_EQ(block(b).getScalar("out"), 8.0);
    EXPECT_TRUE(archetype.calls.empty());
    EXPECT_EQ(computed.size(), 6u);

    // A write dirties downstream only; the next read recomputes that part.
    block(a).setScalar("y", 1.0);
    EXPECT_EQ(Evaluation::evaluate(node(b, "out")), TmStatus::kSuccess);
    EXPECT_EQ(archetype.calls, expectedCalls({{a, "y"}, {a, "z"}, {b, "in"}, {b, "out"}}));
}

// A compute that reads a dirty property pulls it through an evaluation of its
// own, longer than what is left of the outer one; the outer evaluation then
// goes on with the order it started with.
TEST_F(EvaluationPull, AComputeThatReadsPullsInANestedEvaluation) {
    const entity c = make(kScalars4);
    connect(c, "w", c, "x");
    connect(c, "x", c, "y");
    connect(c, "y", c, "z");
    archetype.on(c, "z", writes(5.0));
    archetype.on(a, "x", [&](TmProperty& x) {
        static_cast<TmScalarProperty&>(x).setValue(block(c).getScalar("z"));
        return TmStatus::kSuccess;
    });

    EXPECT_EQ(block(b).getScalar("out"), 8.0);
    EXPECT_EQ(archetype.calls, expectedCalls({{a, "w"},
                                              {a, "y"},
                                              {a, "x"},
                                              {c, "w"},
                                              {c, "x"},
                                              {c, "y"},
                                              {c, "z"},
                                              {a, "z"},
                                              {b, "in"},
                                              {b, "out"}}));
    EXPECT_EQ(block(a).getScalar("x"), 5.0);
    expectAllClean();
    EXPECT_FALSE(graph().isDirty(node(c, "z")));
}

TEST_F(EvaluationPull, FailedComputesAreLoggedCleanedAndNotPushed) {
    const entity c = make(kInOut);
    connect(b, "out", c, "in");
    archetype.on(a, "z", [](TmProperty& z) {
        static_cast<TmScalarProperty&>(z).setValue(4.0);
        return TmStatus::kFailure;
    });
    archetype.on(b, "in", [](TmProperty&) { return TmStatus::kInvalid; });

    EXPECT_EQ(Evaluation::evaluate(node(c, "in")), TmStatus::kSuccess);
    // Evaluation went on past both: B.out still computed, from the B.in that nothing wrote.
    EXPECT_EQ(
        archetype.calls,
        expectedCalls({{a, "w"}, {a, "y"}, {a, "x"}, {a, "z"}, {b, "in"}, {b, "out"}, {c, "in"}}));
    EXPECT_EQ(block(b).getScalar("in"), 0.0);
    EXPECT_EQ(block(c).getScalar("in"), 0.0);
    ASSERT_EQ(computed.size(), 7u);
    EXPECT_EQ(computed[3].status, TmStatus::kFailure);
    EXPECT_EQ(computed[4].status, TmStatus::kInvalid);
    EXPECT_EQ(Tumbra::Scene::compute(a, "z"), TmStatus::kFailure);

    const std::string records = log.records();
    EXPECT_NE(records.find("[Evaluation] [warning] " + text(a) + " failed to compute\n"),
              std::string::npos)
        << records;
    EXPECT_NE(records.find("[Evaluation] [warning] Unsupported status returned from " + text(b) +
                           "::compute()\n"),
              std::string::npos)
        << records;

    // Failed nodes are clean: nothing is retried until they are dirtied again.
    expectAllClean();
    archetype.calls.clear();
    EXPECT_EQ(Evaluation::evaluate(node(c, "in")), TmStatus::kClean);
    EXPECT_TRUE(archetype.calls.empty());
}

TEST_F(EvaluationPull, HintOffReadsStoredValues) {
    TmGlobals->get<TmContext>().evaluatorHint = TmEvaluatorHint::kOff;
    EXPECT_EQ(block(b).getScalar("out"), 0.0);
    EXPECT_TRUE(archetype.calls.empty());
    EXPECT_TRUE(graph().isDirty(node(b, "out")));

    TmGlobals->get<TmContext>().evaluatorHint = TmEvaluatorHint::kHost;
    EXPECT_EQ(block(b).getScalar("out"), 8.0);
}

TEST_F(EvaluationPull, TraceLinesNameEntitiesPropertiesAndTypes) {
    EXPECT_EQ(TmStatus::kSuccess, Tumbra::Logging::init());
    EXPECT_EQ(TmStatus::kSuccess, Tumbra::Logging::setLevel(TmLoggingLevel::kTrace));
    EXPECT_EQ(TmStatus::kSuccess, Evaluation::evaluate(node(b, "in")));
    const std::string records = log.records();
    for (const std::string& line : std::vector<std::string>{
             "[Evaluation] [trace] 6 dirty nodes caused for 5 to be evaluated\n",
             "[Scene] [trace] --> compute(" + text(a) + ".z)\n",
             "[Scene] [trace] <-- compute(" + text(a) + ".z)\n",
             "[Evaluation] [trace] Writing to 1 outgoing dependencies\n",
             "[Evaluation] [trace] " + text(a) + ".z (Scalar) -> " + text(b) + ".in (Scalar)\n",
         })
        EXPECT_NE(records.find(line), std::string::npos) << line << records;
}

TEST_F(EvaluationTest, ConstantCleanAndInvalidNodesAreNotComputed) {
    const entity e = make(
        R"("constant":{"type":"Integer","writable":false},"fed":{"type":"Integer","writable":false},)"
        R"("plain":{"type":"Integer"})");
    connect(e, "plain", e, "fed");

    // Read-only without inputs: cleaned, never computed.
    EXPECT_EQ(Evaluation::evaluate(node(e, "constant")), TmStatus::kClean);
    EXPECT_FALSE(graph().isDirty(node(e, "constant")));
    EXPECT_TRUE(archetype.calls.empty());
    // Clean: nothing, not even an event.
    EXPECT_EQ(Evaluation::evaluate(node(e, "constant")), TmStatus::kClean);
    EXPECT_TRUE(computed.empty());

    // Read-only with an input is computed.
    EXPECT_EQ(Evaluation::evaluate(node(e, "fed")), TmStatus::kSuccess);
    EXPECT_EQ(archetype.calls.size(), 2u);

    // Nodes of an entity that is not valid are cleaned without a compute.
    const entity removed = make(R"("p":{"type":"Scalar"})");
    Tumbra::Graph::setEntityValidity([](entity) { return false; });
    EXPECT_EQ(Evaluation::evaluate(node(removed, "p")), TmStatus::kClean);
    Tumbra::Graph::setEntityValidity(nullptr);
    EXPECT_FALSE(graph().isDirty(node(removed, "p")));
    EXPECT_EQ(archetype.calls.size(), 2u);
}

// What the archetype does not compute goes on along a connection when it is
// writable (an input holding the value written to it), and not otherwise.
TEST_F(EvaluationTest, AnUncomputedWritableInputCarriesItsValueToAnotherEntity) {
    const entity source =
        make(R"("in":{"type":"Scalar"},"state":{"type":"Scalar","writable":false})");
    const entity destination = make(R"("in":{"type":"Scalar"},"state":{"type":"Scalar"})");
    connect(source, "in", source, "state");
    connect(source, "in", destination, "in");
    connect(source, "state", destination, "state");
    static_cast<TmScalarProperty&>(property(source, "state")).setValue(3.0);
    for (const double value : {4.5, 7.0}) {
        block(source).setScalar("in", value);
        EXPECT_EQ(block(destination).getScalar("in"), value);
        EXPECT_EQ(block(destination).getScalar("state"), 0.0);
    }
}

TEST_F(EvaluationTest, ComputeByNameAndEntitiesWithoutArchetypeObject) {
    const entity marker = make(R"("p":{"type":"Scalar"})");
    archetype.on(marker, "p", writes(3.0));
    EXPECT_EQ(TmCompute(marker, "p"), TmStatus::kSuccess);
    EXPECT_EQ(static_cast<TmScalarProperty&>(property(marker, "p")).value(), 3.0);
    EXPECT_TRUE(graph().isDirty(node(marker, "p")));  // by name: not cleaned

    EXPECT_EQ(Tumbra::Scene::compute(marker, "missing"), TmStatus::kFailure);
    EXPECT_EQ(Tumbra::Scene::compute(TmRegistry.create(), "p"), TmStatus::kFailure);
    EXPECT_EQ(computed.size(), 1u);

    const entity solver = make(R"("p":{"type":"Scalar"})", TmArchetype::kSolver);
    EXPECT_EQ(Tumbra::Scene::compute(solver, "p"), TmStatus::kFailure);
    ASSERT_EQ(computed.size(), 2u);
    EXPECT_EQ(computed[1].entity, solver);
    EXPECT_EQ(computed[1].status, TmStatus::kFailure);
    EXPECT_EQ(archetype.calls.size(), 1u);
}
