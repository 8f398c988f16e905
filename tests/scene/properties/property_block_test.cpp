#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "core/api/properties.h"
#include "core/context/library_context.h"
#include "core/events/property_events.h"
#include "core/logging/loggers.h"
#include "core/resources/capture_log.h"
#include "scene/graph/graph_context.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_queries.h"

using NodeId = Tumbra::Graph::NodeId;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Radd;
using Tumbra::Math::Vector3d;
namespace Properties = Tumbra::Properties;

namespace {

/// The evaluator's stand-in: records the node asked for, then cleans what
/// the dependency graph orders for it.
std::vector<NodeId> gEvaluated;

TmStatus evaluateDouble(NodeId node) {
    gEvaluated.push_back(node);
    TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
    const std::vector<NodeId> order = graph.computeEvaluationOrder(node);
    for (const NodeId id : order) graph.setClean(id);
    return order.empty() ? TmStatus::kClean : TmStatus::kSuccess;
}

struct ChangeLog {
    ChangeLog() { TmOn<TmPropertyChangedEvent>().connect<&ChangeLog::onChanged>(*this); }
    ~ChangeLog() { TmOn<TmPropertyChangedEvent>().disconnect(*this); }
    ChangeLog(const ChangeLog&) = delete;
    ChangeLog& operator=(const ChangeLog&) = delete;

    void onChanged(TmPropertyChangedEvent& event) {
        names.push_back(event.property);
        // Handlers run before the write dirties the node.
        dirtyWhenHeard.push_back(Properties::isDirty(event.entity, event.property));
    }

    std::vector<std::string> names;
    std::vector<bool> dirtyWhenHeard;
};

/// The text of the std::domain_error a call throws.
template <typename Call>
std::string domainError(Call call) {
    try {
        call();
    } catch (const std::domain_error& error) {
        return error.what();
    }
    return "no std::domain_error";
}

class PropertyBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        makeGraphContext();
        Properties::hooks() = {};
        Properties::hooks().evaluate = &evaluateDouble;
        Properties::hooks().getName = [](Tumbra::ecs::entity) { return std::string("hip"); };
        gEvaluated.clear();
        entity = TmRegistry.create();
        block = &TmRegistry.emplace<TmPropertyBlock>(entity, entity);
    }

    template <typename P, typename... Args>
    P& add(Args&&... args) {
        auto* property = new P(std::forward<Args>(args)...);
        property->entity = entity;
        block->addProperty(property);
        return *property;
    }

    TmDependencyGraph& graph() { return TmGlobals->get<TmDependencyGraph>(); }

    /// One property of every type: "b", "i", "s", "s3", "e" (a field "Two"
    /// of 2), "c", "str", "l", "l3", "a", "a3", "m", "mesh", "t", "ent", "r".
    void addEveryType() {
        add<TmBooleanProperty>("b", false);
        add<TmIntegerProperty>("i", 0);
        add<TmScalarProperty>("s", 0.0);
        add<TmScalar3Property>("s3", Vector3d(0.0));
        add<TmEnumProperty>("e", short{0}).addField("Two", 2);
        add<TmColorProperty>("c", TmColor());
        add<TmStringProperty>("str", "");
        add<TmLinearProperty>("l", 0.0);
        add<TmLinear3Property>("l3", Vector3d(0.0));
        add<TmAngularProperty>("a", 0.0);
        add<TmAngular3Property>("a3", TmEulerRotation{});
        add<TmMatrix4Property>("m");
        add<TmMeshProperty>("mesh");
        add<TmTimeProperty>("t", 0.0);
        add<TmEntityProperty>("ent", Tumbra::ecs::entity(Tumbra::ecs::null));
        add<TmReferenceProperty>("r");
    }

    /// Reads by name what the every-type tests write into addEveryType's
    /// properties.
    void expectEveryTypeWritten(const Matrix4d& matrix, const TmMesh& mesh) {
        EXPECT_TRUE(block->getBoolean("b"));
        EXPECT_EQ(block->getInteger("i"), -3);
        EXPECT_EQ(block->getScalar("s"), 1.5);
        EXPECT_EQ(block->getScalar3("s3"), Vector3d(1, 2, 3));
        EXPECT_EQ(block->getEnum("e"), 2);
        EXPECT_EQ(block->getColor("c"), TmColor(0.1f, 0.2f, 0.3f, 0.4f));
        EXPECT_EQ(block->getString("str"), "text");
        EXPECT_EQ(block->getLinear("l"), 2.5);
        EXPECT_EQ(block->getLinear3("l3"), Vector3d(4, 5, 6));
        EXPECT_EQ(block->getAngular("a"), Radd(0.25));
        EXPECT_EQ(block->getAngular3("a3"), (TmEulerRotation{0.1, 0.2, 0.3}));
        EXPECT_EQ(block->getMatrix("m"), matrix);
        EXPECT_EQ(block->getMesh("mesh"), mesh);
        EXPECT_EQ(block->getTime("t"), 9.0);
        EXPECT_EQ(block->getEntity("ent"), entity);
        EXPECT_EQ(block->getReference("r"), this);
    }

    Tumbra::ecs::entity entity{};
    TmPropertyBlock* block = nullptr;
};

}  // namespace

TEST_F(PropertyBlockTest, LookupOfAMissingName) {
    EXPECT_EQ(block->getType("nothing"), TmPropertyType::kInvalid);
    EXPECT_EQ(block->findProperty("nothing"), nullptr);
    EXPECT_FALSE(Properties::hasProperty(entity, "nothing"));
    EXPECT_FALSE(Properties::hasProperty(TmRegistry.create(), "nothing"));  // no block
    EXPECT_FALSE(block->affects("nothing", "x"));
}

TEST_F(PropertyBlockTest, AddedPropertyGetsANodeWithItsEntityAndItself) {
    TmScalarProperty& scalar = add<TmScalarProperty>("mass", 1.0);
    ASSERT_NE(scalar.node, 0u);
    EXPECT_EQ(graph().get_vertex(scalar.node).entity, entity);
    EXPECT_EQ(graph().get_vertex(scalar.node).property, &scalar);
    EXPECT_EQ(block->getType("mass"), TmPropertyType::kScalar);
    EXPECT_TRUE(Properties::isDirty(entity, "mass"));  // new nodes start dirty
    const TmNodePayload payload = Properties::getPayload(scalar.node);
    EXPECT_EQ(payload.entity, entity);
    EXPECT_EQ(payload.propertyName, "mass");
    EXPECT_EQ(Properties::getPayload(9999).entity, Tumbra::ecs::entity(Tumbra::ecs::null));

    EXPECT_THROW(
        {
            try {
                block->addProperty(new TmIntegerProperty("mass", 1));
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Static property already exists");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(block->getType("mass"), TmPropertyType::kScalar);
}

TEST_F(PropertyBlockTest, MissingOrMistypedPropertyThrowsDomainError) {
    add<TmScalarProperty>("mass", 1.0);
    add<TmIntegerProperty>("count", 3);
    EXPECT_EQ(domainError([&] { block->getScalar("x"); }), "Property 'hip.x' does not exist");
    EXPECT_EQ(domainError([&] { block->setScalar("x", 1.0); }), "Property 'hip.x' does not exist");
    EXPECT_EQ(domainError([&] { block->getInteger("mass"); }),
              "mass is of 'kScalar' type, it was expected to be 'kInteger'");
    EXPECT_EQ(domainError([&] { block->getScalar("count", 2.5); }),
              "count is of 'kInteger' type, it was expected to be 'kScalar'");
    EXPECT_EQ(domainError([&] { block->getProperty("count", TmPropertyType::kBoolean); }),
              "count is of 'kInteger' type, it was expected to be 'kBoolean'");
}

TEST_F(PropertyBlockTest, FallbackReadsOfMissingNamesNeverThrowNorEvaluate) {
    const std::string label = "none";
    const TmMesh mesh{{Vector3d(1.0)}};
    EXPECT_EQ(block->getScalar("x", 2.5), 2.5);
    EXPECT_EQ(block->getBoolean("x", true), true);
    EXPECT_EQ(block->getInteger("x", 4), 4);
    EXPECT_EQ(block->getScalar3("x", Vector3d(1, 2, 3)), Vector3d(1, 2, 3));
    EXPECT_EQ(block->getEnum("x", short{5}), 5);
    EXPECT_EQ(&block->getField("x", label), &label);
    EXPECT_EQ(block->getColor("x", TmColor(1, 0, 0)), TmColor(1, 0, 0));
    EXPECT_EQ(block->getString("x", "fallback"), "fallback");
    EXPECT_EQ(block->getLinear("x", 3.0), 3.0);
    EXPECT_EQ(block->getLinear3("x", Vector3d(3.0)), Vector3d(3.0));
    EXPECT_EQ(block->getAngular("x", Radd(0.5)), Radd(0.5));
    EXPECT_EQ(block->getAngular3("x", TmEulerRotation{1, 2, 3}), (TmEulerRotation{1, 2, 3}));
    EXPECT_EQ(block->getMatrix("x", Matrix4d(2.0)), Matrix4d(2.0));
    EXPECT_EQ(block->getMesh("x", mesh), mesh);
    EXPECT_EQ(block->getTime("x", 7.0), 7.0);
    EXPECT_EQ(block->getEntity("x", entity), entity);
    EXPECT_EQ(block->getReference("x", this), this);
    EXPECT_TRUE(gEvaluated.empty());
}

TEST_F(PropertyBlockTest, EveryTypeReadsBackWhatWasWritten) {
    addEveryType();

    const TmMesh mesh{{Vector3d(1, 2, 3)}, {0}};
    Matrix4d matrix(1.0);
    matrix[3][0] = 5.0;
    block->setBoolean("b", true);
    block->setInteger("i", -3);
    block->setScalar("s", 1.5);
    block->setScalar3("s3", Vector3d(1, 2, 3));
    block->setField("e", "Two");
    block->setColor("c", TmColor(0.1f, 0.2f, 0.3f, 0.4f));
    block->setString("str", "text");
    block->setLinear("l", 2.5);
    block->setLinear3("l3", Vector3d(4, 5, 6));
    block->setAngular("a", Radd(0.25));
    block->setAngular3("a3", {0.1, 0.2, 0.3});
    block->setMatrix("m", matrix);
    block->setMesh("mesh", mesh);
    block->setTime("t", 9.0);
    block->setEntity("ent", entity);
    block->setReference("r", this);

    expectEveryTypeWritten(matrix, mesh);
    EXPECT_EQ(block->getField("e"), "Two");
    EXPECT_EQ(&block->getMatrix("m"), block->findProperty("m")->data());
    EXPECT_EQ(block->getScalar("s", 0.0), 1.5);  // an existing name ignores the fall-back
}

// Every typed read and write by handle, against the same by name.
TEST_F(PropertyBlockTest, EveryTypeReadsAndWritesByHandleAsByName) {
    addEveryType();
    add<TmEnumProperty>("shape", short{0});
    const auto h = [&](const char* name) { return block->handle(name); };

    const TmMesh mesh{{Vector3d(1, 2, 3)}, {0}};
    Matrix4d matrix(1.0);
    matrix[3][0] = 5.0;
    block->setBoolean(h("b"), true);
    block->setInteger(h("i"), -3);
    block->setScalar(h("s"), 1.5);
    block->setScalar3(h("s3"), Vector3d(1, 2, 3));
    block->setField(h("e"), "Two");
    block->setColor(h("c"), TmColor(0.1f, 0.2f, 0.3f, 0.4f));
    block->setString(h("str"), "text");
    block->setLinear(h("l"), 2.5);
    block->setLinear3(h("l3"), Vector3d(4, 5, 6));
    block->setAngular(h("a"), Radd(0.25));
    block->setAngular3(h("a3"), {0.1, 0.2, 0.3});
    block->setMatrix(h("m"), matrix);
    block->setMesh(h("mesh"), mesh);
    block->setTime(h("t"), 9.0);
    block->setEntity(h("ent"), entity);
    block->setReference(h("r"), this);
    block->setEnum(h("shape"), short{4});

    expectEveryTypeWritten(matrix, mesh);
    EXPECT_EQ(block->getEnum("shape"), 4);

    EXPECT_TRUE(block->getBoolean(h("b")));
    EXPECT_EQ(block->getInteger(h("i")), -3);
    EXPECT_EQ(block->getScalar(h("s")), 1.5);
    EXPECT_EQ(block->getScalar3(h("s3")), Vector3d(1, 2, 3));
    EXPECT_EQ(block->getEnum(h("e")), 2);
    EXPECT_EQ(block->getField(h("e")), "Two");
    EXPECT_EQ(block->getColor(h("c")), TmColor(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(block->getString(h("str")), "text");
    EXPECT_EQ(block->getLinear(h("l")), 2.5);
    EXPECT_EQ(block->getLinear3(h("l3")), Vector3d(4, 5, 6));
    EXPECT_EQ(block->getAngular(h("a")), Radd(0.25));
    EXPECT_EQ(block->getAngular3(h("a3")), (TmEulerRotation{0.1, 0.2, 0.3}));
    EXPECT_EQ(&block->getMatrix(h("m")), &block->getMatrix("m"));
    EXPECT_EQ(&block->getMesh(h("mesh")), &block->getMesh("mesh"));
    EXPECT_EQ(block->getTime(h("t")), 9.0);
    EXPECT_EQ(block->getEntity(h("ent")), entity);
    EXPECT_EQ(block->getReference(h("r")), this);
}

// A handle names its property in its block for as long as the block holds
// it, wherever the block moves; other blocks, and a moved-from one, refuse it.
TEST_F(PropertyBlockTest, HandlesNameTheirPropertyInTheirBlockOnly) {
    const TmScalarProperty& mass = add<TmScalarProperty>("mass", 1.0);
    const TmPropertyHandle handle = block->handle("mass");
    EXPECT_TRUE(handle);
    EXPECT_EQ(handle.node, mass.node);
    EXPECT_EQ(block->findProperty(handle), block->findProperty("mass"));
    EXPECT_FALSE(block->handle("missing"));
    add<TmIntegerProperty>("count", 3);  // later properties leave earlier handles alone
    EXPECT_EQ(block->findProperty(handle), &mass);

    EXPECT_EQ(domainError([&] { block->getInteger(handle); }),
              "mass is of 'kScalar' type, it was expected to be 'kInteger'");
    EXPECT_EQ(domainError([&] { block->setInteger(handle, 1); }),
              "mass is of 'kScalar' type, it was expected to be 'kInteger'");
    const std::string refused = domainError([&] { block->getScalar(block->handle("missing")); });
    EXPECT_NE(refused.find("names no property of 'hip'"), std::string::npos) << refused;

    TmPropertyBlock& other = TmRegistry.emplace<TmPropertyBlock>(TmRegistry.create(), entity);
    other.addProperty(new TmScalarProperty("mass", 2.0));
    EXPECT_EQ(other.findProperty(handle), nullptr);  // the same slot holds another node
    EXPECT_NE(domainError([&] { other.setScalar(handle, 3.0); }).find("names no property"),
              std::string::npos);
    EXPECT_EQ(other.getScalar("mass"), 2.0);

    TmPropertyBlock moved(std::move(*block));
    EXPECT_EQ(moved.getScalar(handle), 1.0);
    EXPECT_EQ(block->findProperty(handle), nullptr);
}

// By handle a write announces and dirties, and a read pulls, as by name.
TEST_F(PropertyBlockTest, HandleWritesAnnounceAndDirtyAndReadsPull) {
    const TmScalarProperty& source = add<TmScalarProperty>("source", 1.0);
    const TmScalarProperty& target = add<TmScalarProperty>("target", 1.0);
    EXPECT_EQ(TmStatus::kSuccess, graph().connect(source.node, target.node));
    TmDirectedGraphTestPeer::setDirtyNodes(graph(), {});
    ChangeLog changes;
    block->setScalar(block->handle("source"), 2.0);
    EXPECT_EQ(changes.names, std::vector<std::string>{"source"});
    EXPECT_EQ(changes.dirtyWhenHeard, std::vector<bool>{false});
    EXPECT_TRUE(graph().isDirty(target.node));
    EXPECT_EQ(block->getScalar(block->handle("target")), 1.0);
    EXPECT_EQ(gEvaluated, std::vector<NodeId>{target.node});
    EXPECT_FALSE(graph().isDirty(target.node));
    (void)block->getScalar(block->handle("target"));  // clean: the evaluator is not asked
    EXPECT_EQ(gEvaluated.size(), 1u);
}

TEST_F(PropertyBlockTest, EveryWriteEmitsThenDirties) {
    const TmScalarProperty& scalar = add<TmScalarProperty>("mass", 1.0);
    graph().setClean(scalar.node);
    ChangeLog changes;
    block->setScalar("mass", 2.0);
    EXPECT_TRUE(graph().isDirty(scalar.node));
    graph().setClean(scalar.node);
    TmDirectedGraphTestPeer::clearPending(graph());
    block->setScalar("mass", 2.0);
    EXPECT_EQ(changes.names, (std::vector<std::string>{"mass", "mass"}));
    EXPECT_EQ(changes.dirtyWhenHeard, (std::vector<bool>{false, false}));
    EXPECT_TRUE(graph().isDirty(scalar.node));
    EXPECT_EQ(graph().pendingDirty(), (std::set<NodeId>{scalar.node}));
}

TEST_F(PropertyBlockTest, WriteDirtiesDownstreamAndReadPullsThroughTheEvaluator) {
    const TmScalarProperty& source = add<TmScalarProperty>("source", 1.0);
    const TmScalarProperty& target = add<TmScalarProperty>("target", 1.0);
    EXPECT_EQ(TmStatus::kSuccess, graph().connect(source.node, target.node));
    TmDirectedGraphTestPeer::setDirtyNodes(graph(), {});

    block->setScalar("source", 2.0);
    EXPECT_EQ(Properties::getOutgoing(entity, "source"), std::vector<NodeId>{target.node});
    EXPECT_EQ(Properties::getIncoming(entity, "target"), std::vector<NodeId>{source.node});
    EXPECT_EQ(source.getOutgoing(), std::vector<TmProperty*>{block->findProperty("target")});
    EXPECT_TRUE(Properties::isDirty(entity, "target"));
    EXPECT_EQ(Properties::preRead(entity, "target"), TmStatus::kSuccess);
    EXPECT_EQ(gEvaluated, std::vector<NodeId>{target.node});
    EXPECT_FALSE(Properties::isDirty(entity, "source"));
    EXPECT_FALSE(Properties::isDirty(entity, "target"));
    EXPECT_EQ(block->getScalar("target"), 1.0);
    EXPECT_EQ(Properties::preRead(entity, "missing"), TmStatus::kIgnored);
}

TEST_F(PropertyBlockTest, ReadsSkipTheEvaluatorWhenOffOrTheEntityIsClean) {
    add<TmScalarProperty>("mass", 1.5);
    {
        const CaptureLog log;
        EXPECT_EQ(TmStatus::kSuccess, Properties::init());
        EXPECT_EQ(TmStatus::kSuccess,
                  Tumbra::Logging::setLevel(TmLoggingLevel::kTrace, TmLoggingName::kProperties));
        TmGlobals->get<TmContext>().evaluatorHint = TmEvaluatorHint::kOff;
        EXPECT_EQ(Properties::preRead(entity, "mass"), TmStatus::kIgnored);
        EXPECT_EQ(block->getScalar("mass"), 1.5);
        EXPECT_NE(log.records().find("Evaluation was kOff"), std::string::npos) << log.records();
        TmGlobals->get<TmContext>().evaluatorHint = TmEvaluatorHint::kTumbra;
    }
    Properties::hooks().isDirtyEntity = [](Tumbra::ecs::entity) { return false; };
    EXPECT_EQ(Properties::preRead(entity, "mass"), TmStatus::kClean);
    EXPECT_EQ(block->getScalar("mass"), 1.5);
    EXPECT_TRUE(gEvaluated.empty());
    EXPECT_TRUE(Properties::isDirty(entity, "mass"));  // the node was not touched
}

TEST_F(PropertyBlockTest, DynamicPropertiesStartFromTheirTypeAndFeedStartState) {
    const TmIntegerProperty& startState = add<TmIntegerProperty>("startState", -1);
    TmProperty* color = block->addProperty("tint", TmPropertyType::kColor);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(block->getColor("tint"), TmColor(0, 0, 0, 1));
    EXPECT_TRUE(color->hasFlag(TmPropertyFlags::kDynamic));
    EXPECT_EQ(color->getEntity(), entity);
    EXPECT_EQ(graph().getOutgoing(color->node), std::vector<NodeId>{startState.node});

    const struct {
        TmPropertyType type;
        std::function<bool()> initial;
    } cases[] = {
        {TmPropertyType::kBoolean, [&] { return !block->getBoolean("d0"); }},
        {TmPropertyType::kInteger, [&] { return block->getInteger("d1") == 0; }},
        {TmPropertyType::kScalar, [&] { return block->getScalar("d2") == 0.0; }},
        {TmPropertyType::kScalar3, [&] { return block->getScalar3("d3") == Vector3d(0.0); }},
        {TmPropertyType::kEnum, [&] { return block->getEnum("d4") == 0; }},
        {TmPropertyType::kString, [&] { return block->getString("d5").empty(); }},
        {TmPropertyType::kLinear, [&] { return block->getLinear("d6") == 0.0; }},
        {TmPropertyType::kLinear3, [&] { return block->getLinear3("d7") == Vector3d(0.0); }},
        {TmPropertyType::kAngular3, [&] { return block->getAngular3("d8") == TmEulerRotation{}; }},
        {TmPropertyType::kMatrix4, [&] { return block->getMatrix("d9") == Matrix4d(1.0); }},
        {TmPropertyType::kMesh, [&] { return block->getMesh("d10") == TmMesh{}; }},
        {TmPropertyType::kTime, [&] { return block->getTime("d11") == 0.0; }},
        {TmPropertyType::kMessage,
         [&] { return block->getType("d12") == TmPropertyType::kMessage; }},
        {TmPropertyType::kEntity, [&] { return block->getEntity("d13") == Tumbra::ecs::null; }},
        {TmPropertyType::kReference, [&] { return block->getReference("d14") == nullptr; }},
    };
    int index = 0;
    for (const auto& c : cases) {
        const std::string name = "d" + std::to_string(index++);
        SCOPED_TRACE(name);
        ASSERT_EQ(block->addProperty(name, c.type)->getType(), c.type);
        EXPECT_TRUE(c.initial());
    }
}

TEST_F(PropertyBlockTest, DynamicPropertiesRefuseUnsupportedTypesAndNamesInUse) {
    const auto refusal = [&](const std::string& name, TmPropertyType type) {
        try {
            block->addProperty(name, type);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("added");
    };
    for (const TmPropertyType type :
         {TmPropertyType::kAngular, TmPropertyType::kField, TmPropertyType::kAuto,
          TmPropertyType::kInvalid, static_cast<TmPropertyType>(77)})
        EXPECT_EQ(refusal("p", type), "Unsupported type");
    EXPECT_EQ(block->findProperty("p"), nullptr);
    EXPECT_EQ(graph().vertex_count(), 0u);

    const CaptureLog log;
    EXPECT_EQ(refusal("p", TmPropertyType::kBoolean), "added");
    EXPECT_NE(log.records().find("Failed to find `startState` for `hip <"), std::string::npos)
        << log.records();
    EXPECT_TRUE(block->findProperty("p")->hasFlag(TmPropertyFlags::kDynamic));
    EXPECT_EQ(refusal("p", TmPropertyType::kInteger), "Dynamic property already exists");
    EXPECT_EQ(block->getType("p"), TmPropertyType::kBoolean);
}

TEST_F(PropertyBlockTest, EnumLabelsThatDoNotExistThrowAndChangeNothing) {
    TmEnumProperty& shape = add<TmEnumProperty>("shape", short{6});
    shape.addField("Box", 1);
    graph().setClean(shape.node);
    ChangeLog changes;
    EXPECT_THROW(block->getField("shape"), std::out_of_range);  // 6 has no label
    EXPECT_THROW(block->setField("shape", "Sphere"), std::out_of_range);
    EXPECT_EQ(block->getEnum("shape"), 6);
    EXPECT_TRUE(changes.names.empty());
    EXPECT_FALSE(graph().isDirty(shape.node));
    try {
        block->setField("shape", "Sphere");
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
    }
    block->setEnum("shape", 99);  // no check against the fields
    EXPECT_EQ(block->getEnum("shape"), 99);
}

TEST_F(PropertyBlockTest, ToEnumAnswersLabelsAndWarnsOfMissingOnes) {
    add<TmEnumProperty>("shape", short{0}).addField("Box", 4);
    add<TmBooleanProperty>("flag", true);
    const CaptureLog log;
    EXPECT_EQ(Properties::toEnum(entity, "shape", "Box"), 4);
    EXPECT_EQ(Properties::toEnum(entity, "flag", "Box"), 0);
    EXPECT_EQ(log.warnings(), "");
    EXPECT_EQ(Properties::toEnum(entity, "shape", "Ball"), 0);
    EXPECT_EQ(Properties::toEnum(entity, "size", "Box"), 0);
    EXPECT_EQ(log.warnings(), "No field with key 'shape.Ball'\nNo property with name 'size'\n");
}

TEST_F(PropertyBlockTest, FlagsAnsweredByEntityAndName) {
    add<TmBooleanProperty>("enabled", true).setFlag(TmPropertyFlags::kPromoted, true);
    add<TmScalarProperty>("mass", 1.0).setFlag(TmPropertyFlags::kAnimatable, true);
    EXPECT_TRUE(Properties::isPromoted(entity, "enabled"));
    EXPECT_FALSE(Properties::isAnimatable(entity, "enabled"));
    EXPECT_TRUE(Properties::isAnimatable(entity, "mass"));
    EXPECT_FALSE(Properties::isPromoted(entity, "mass"));
    EXPECT_FALSE(Properties::isPromoted(entity, "missing"));
    EXPECT_FALSE(Properties::isAnimatable(Tumbra::ecs::null, "mass"));
    block->findProperty("mass")->affects.insert("enabled");
    EXPECT_TRUE(block->affects("mass", "enabled"));
    EXPECT_FALSE(block->affects("enabled", "mass"));
}

TEST_F(PropertyBlockTest, EdgesListOnlyConnectionsBetweenOrdinaryEntities) {
    static Tumbra::ecs::entity defaultEntity, internalEntity;
    const Tumbra::ecs::entity other = TmRegistry.create();
    defaultEntity = TmRegistry.create();
    internalEntity = TmRegistry.create();
    TmPropertyBlock& otherBlock = TmRegistry.emplace<TmPropertyBlock>(other, other);
    TmPropertyBlock& defaultBlock =
        TmRegistry.emplace<TmPropertyBlock>(defaultEntity, defaultEntity);
    TmPropertyBlock& internalBlock =
        TmRegistry.emplace<TmPropertyBlock>(internalEntity, internalEntity);
    const NodeId a = add<TmScalarProperty>("a", 0.0).node;
    const NodeId b = add<TmScalarProperty>("b", 0.0).node;
    const NodeId in = otherBlock.addProperty("in", TmPropertyType::kScalar)->node;
    const NodeId time = defaultBlock.addProperty("time", TmPropertyType::kScalar)->node;
    const NodeId hidden = internalBlock.addProperty("hidden", TmPropertyType::kScalar)->node;
    Properties::hooks().isDefault = [](Tumbra::ecs::entity e) { return e == defaultEntity; };
    Properties::hooks().isInternal = [](Tumbra::ecs::entity e) { return e == internalEntity; };
    EXPECT_EQ(TmStatus::kSuccess, graph().connect(a, b));       // inside one entity
    EXPECT_EQ(TmStatus::kSuccess, graph().connect(b, in));      // listed
    EXPECT_EQ(TmStatus::kSuccess, graph().connect(time, a));    // from a default
    EXPECT_EQ(TmStatus::kSuccess, graph().connect(hidden, a));  // from an internal entity
    EXPECT_EQ(TmStatus::kSuccess, graph().connect(a, in));      // listed
    EXPECT_EQ(Properties::getEdges(), (std::vector<std::pair<NodeId, NodeId>>{{a, in}, {b, in}}));
}

TEST_F(PropertyBlockTest, MovingTakesEntityAndProperties) {
    TmScalarProperty& mass = add<TmScalarProperty>("mass", 1.0);
    TmPropertyBlock moved(std::move(*block));
    EXPECT_EQ(moved.entity, entity);
    EXPECT_EQ(moved.findProperty("mass"), &mass);
    EXPECT_EQ(block->entity, Tumbra::ecs::null);
    EXPECT_TRUE(block->properties().empty());

    TmPropertyBlock target(TmRegistry.create());
    target = std::move(moved);
    EXPECT_EQ(target.entity, entity);
    EXPECT_EQ(target.findProperty("mass"), &mass);
    EXPECT_TRUE(moved.properties().empty());
}

TEST_F(PropertyBlockTest, ExportsAnswerAsTheQueries) {
    TmEnumProperty& shape = add<TmEnumProperty>("shape", short{0});
    shape.addField("Box", 3);
    shape.setFlag(TmPropertyFlags::kPromoted | TmPropertyFlags::kAnimatable, true);
    const TmScalarProperty& mass = add<TmScalarProperty>("mass", 1.0);
    EXPECT_EQ(TmStatus::kSuccess, graph().connect(shape.node, mass.node));
    EXPECT_TRUE(TmPropertyHas(entity, "shape"));
    EXPECT_TRUE(TmPropertyIsAnimatable(entity, "shape"));
    EXPECT_TRUE(TmPropertyIsPromoted(entity, "shape"));
    EXPECT_TRUE(TmPropertyIsDirty(entity, "mass"));
    EXPECT_EQ(TmPropertyGetPayload(mass.node).propertyName, "mass");
    EXPECT_EQ(TmPropertyGetOutgoing(entity, "shape"), std::vector<unsigned long>{mass.node});
    EXPECT_EQ(TmPropertyGetIncoming(entity, "mass"), std::vector<unsigned long>{shape.node});
    EXPECT_TRUE(TmPropertyGetEdges().empty());  // inside one entity
    EXPECT_EQ(TmToEnum(entity, "shape", "Box"), 3);
}
