#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/events.h"
#include "core/events/property_events.h"
#include "scene/connections/connections.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/properties/property.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

/// Records the connection events as "c:<property>" and "d:<property>".
struct ConnectionEvents {
    ConnectionEvents() {
        TmOn<TmPropertyConnectedEvent>().connect<&ConnectionEvents::onConnected>(*this);
        TmOn<TmPropertyDisconnectedEvent>().connect<&ConnectionEvents::onDisconnected>(*this);
    }
    ~ConnectionEvents() {
        TmOn<TmPropertyConnectedEvent>().disconnect<&ConnectionEvents::onConnected>(*this);
        TmOn<TmPropertyDisconnectedEvent>().disconnect<&ConnectionEvents::onDisconnected>(*this);
    }
    ConnectionEvents(const ConnectionEvents&) = delete;
    ConnectionEvents& operator=(const ConnectionEvents&) = delete;

    void onConnected(TmPropertyConnectedEvent& event) { seen.push_back("c:" + event.property); }
    void onDisconnected(TmPropertyDisconnectedEvent& event) {
        seen.push_back("d:" + event.property);
    }

    std::vector<std::string> seen;
};

class SceneConnections : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        x = Scene::create(TmArchetype::kMarker, "x", Tumbra::ecs::null);
        y = Scene::create(TmArchetype::kMarker, "y", Tumbra::ecs::null);
        z = Scene::create(TmArchetype::kMarker, "z", Tumbra::ecs::null);
        for (const entity e : {x, y, z}) {
            block(e).addProperty("outA", TmPropertyType::kScalar);
            block(e).addProperty("outB", TmPropertyType::kScalar);
            block(e).addProperty("in", TmPropertyType::kScalar);
        }
    }

    std::string log() const { return records(); }

    entity x{}, y{}, z{};
};

TEST_F(SceneConnections, ASingleInputDropsSameNamedSourcesOnly) {
    ConnectionEvents events;
    EXPECT_EQ(Scene::connect(x, "outA", z, "in"), TmStatus::kSuccess);
    EXPECT_EQ(Scene::connect(y, "outB", z, "in"), TmStatus::kSuccess);
    EXPECT_TRUE(connected(x, "outA", z, "in"));
    EXPECT_TRUE(connected(y, "outB", z, "in"));
    // The same connection again is made anew, not reported as existing.
    EXPECT_EQ(Scene::connect(x, "outA", z, "in"), TmStatus::kSuccess);
    // Another source of the name replaces it.
    EXPECT_EQ(Scene::connect(y, "outA", z, "in"), TmStatus::kSuccess);
    EXPECT_FALSE(connected(x, "outA", z, "in"));
    EXPECT_TRUE(connected(y, "outA", z, "in"));
    EXPECT_TRUE(connected(y, "outB", z, "in"));
    EXPECT_EQ(events.seen,
              (std::vector<std::string>{"c:in", "c:in", "d:in", "c:in", "d:in", "c:in"}));
    std::vector<std::string> inputs;
    for (const TmProperty* input : Scene::getIncoming(z, "in")) inputs.push_back(input->getName());
    EXPECT_EQ(inputs, (std::vector<std::string>{"outB", "outA"}));
    EXPECT_EQ(Scene::getInputConnection(z, "in"), y);
    ASSERT_EQ(Scene::getOutgoing(y, "outA").size(), 2u);  // "in" of z and its own "startState"
    EXPECT_EQ(Scene::getOutgoing(y, "outA")[1]->getEntity(), z);
}

TEST_F(SceneConnections, MismatchedTypesAreRefusedAndNothingChanges) {
    ConnectionEvents events;
    block(z).addProperty("flag", TmPropertyType::kBoolean);
    EXPECT_EQ(TmStatus::kSuccess, Scene::connect(y, "outA", z, "in"));
    EXPECT_EQ(Scene::connect(x, "outA", z, "flag"), TmStatus::kFailure);
    EXPECT_EQ(Scene::connect(x, "startState", z, "in"), TmStatus::kFailure);
    EXPECT_FALSE(connected(x, "outA", z, "flag"));
    EXPECT_FALSE(connected(x, "startState", z, "in"));
    EXPECT_TRUE(connected(y, "outA", z, "in"));
    EXPECT_EQ(events.seen, std::vector<std::string>{"c:in"});
    EXPECT_NE(log().find("[Scene] [warning] Could not connect /x <"), std::string::npos) << log();
    EXPECT_NE(log().find(".outA -> /z <"), std::string::npos) << log();
    EXPECT_NE(log().find("kScalar does not match kBoolean"), std::string::npos) << log();
}

TEST_F(SceneConnections, MissingBlocksAndPropertiesAreReportedAsFailures) {
    const entity bare = TmRegistry.create();
    const entity gone = Scene::create(TmArchetype::kMarker, "gone", Tumbra::ecs::null);
    TmRegistry.destroy(gone);
    EXPECT_EQ(Scene::connect(bare, "outA", z, "in"), TmStatus::kFailure);
    EXPECT_EQ(Scene::connect(x, "outA", gone, "in"), TmStatus::kFailure);
    EXPECT_EQ(Scene::connect(x, "nothing", z, "in"), TmStatus::kFailure);
    EXPECT_EQ(Scene::connect(x, "outA", z, "nothing"), TmStatus::kFailure);
    EXPECT_EQ(Scene::disconnect(x, "nothing", z, "in"), TmStatus::kFailure);
    EXPECT_EQ(Scene::disconnect(x, "outA", z, "nothing"), TmStatus::kFailure);
    const std::string id = std::to_string(Tumbra::ecs::to_integral(x));
    const std::string zid = std::to_string(Tumbra::ecs::to_integral(z));
    for (const std::string& line : {
             "[Scene] [warning] Could not find property block for <noname " +
                 std::to_string(Tumbra::ecs::to_integral(bare)) + "> <" +
                 std::to_string(Tumbra::ecs::to_integral(bare)) + "> and /z <" + zid + ">",
             "[Scene] [warning] Could not find property block for /x <" + id + "> and TmNull",
             "[Scene] [warning] Could not find source property /x <" + id + ">.nothing to connect",
             "[Scene] [warning] Could not find destination property /z <" + zid +
                 ">.nothing to connect",
             "[Scene] [warning] Could not find source property /x <" + id +
                 "> ->  nothing to disconnect",
             "[Scene] [warning] Could not find destination property /z <" + zid +
                 "> ->  nothing to disconnect",
         })
        EXPECT_NE(log().find(line), std::string::npos) << line << "\n" << log();
    EXPECT_TRUE(Scene::getIncoming(z, "in").empty());
}

TEST_F(SceneConnections, ExistingSelfAndCyclicConnectionsAreRefused) {
    block(z).findProperty("in")->setFlag(TmPropertyFlags::kArray, true);
    ConnectionEvents events;
    EXPECT_EQ(Scene::connect(x, "outA", z, "in"), TmStatus::kSuccess);
    EXPECT_EQ(Scene::connect(x, "outA", z, "in"), TmStatus::kIgnored);
    EXPECT_EQ(Scene::connect(z, "in", z, "in"), TmStatus::kIgnored);
    EXPECT_NE(log().find(".outA -> /z <" + std::to_string(Tumbra::ecs::to_integral(z)) +
                         ">.in already connected"),
              std::string::npos)
        << log();
    // z.in into x.outA would close the loop x.outA -> z.in -> x.outA.
    EXPECT_EQ(Scene::connect(z, "in", x, "outA"), TmStatus::kFailure);
    EXPECT_FALSE(connected(z, "in", x, "outA"));
    EXPECT_EQ(events.seen, std::vector<std::string>{"c:in"});
    EXPECT_EQ(Scene::disconnect(y, "outA", z, "in"), TmStatus::kIgnored);
    EXPECT_NE(log().find(".outA -> /z <" + std::to_string(Tumbra::ecs::to_integral(z)) +
                         ">.in not connected"),
              std::string::npos);
    EXPECT_EQ(Scene::disconnect(x, "outA", z, "in"), TmStatus::kSuccess);
    EXPECT_EQ(events.seen.back(), "d:in");
}

}  // namespace
