#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/context/registry.h"
#include "core/math/transform.h"
#include "core/shared/archetype_component.h"
#include "scene/entities/create.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/names.h"
#include "scene/entities/scene_fixture.h"
#include "scene/hierarchy/parenting.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_values.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;
namespace Math = Tumbra::Math;

/// One property of each type the typed hooks reach, set through the hook and
/// read from the block, then set in the block and read through the hook.
struct TypedCase {
    TmPropertyType type;
    std::function<void(Tumbra::Host::Interface&, entity)> setThroughHost;
    std::function<bool(const TmPropertyBlock&)> blockHoldsIt;
    std::function<void(TmPropertyBlock&)> setInBlock;
    std::function<bool(const Tumbra::Host::Interface&, entity)> hostReadsIt;
};

class HostSceneHooks : public SceneFixture {
protected:
    entity marker(const std::string& name) {
        return Scene::create(TmArchetype::kMarker, name, Tumbra::ecs::null);
    }
};

}  // namespace

TEST_F(HostSceneHooks, TypedHooksAnswerFromThePropertyBlock) {
    const Math::Matrix4d moved = Math::translationMatrix({1, 2, 3});
    const Math::Vector3d v{1, 2, 3};
    const TmEulerRotation euler{0.1, 0.2, 0.3};
    const entity other = marker("other");
    TmMesh mesh;
    mesh.vertices = {v};
    const std::vector<TypedCase> cases{
        {TmPropertyType::kBoolean,
         [](auto& h, entity e) {
             EXPECT_EQ(TmStatus::kSuccess, h.setBoolean(e, "p", true, false));
         },
         [](const auto& b) { return b.getBoolean("p"); }, [](auto& b) { b.setBoolean("p", false); },
         [](const auto& h, entity e) { return !h.getBoolean(e, "p"); }},
        {TmPropertyType::kInteger,
         [](auto& h, entity e) { EXPECT_EQ(TmStatus::kSuccess, h.setInteger(e, "p", 7, false)); },
         [](const auto& b) { return b.getInteger("p") == 7; },
         [](auto& b) { b.setInteger("p", 8); },
         [](const auto& h, entity e) { return h.getInteger(e, "p") == 8; }},
        {TmPropertyType::kScalar,
         [](auto& h, entity e) { EXPECT_EQ(TmStatus::kSuccess, h.setScalar(e, "p", 1.5, false)); },
         [](const auto& b) { return b.getScalar("p") == 1.5; },
         [](auto& b) { b.setScalar("p", 2.5); },
         [](const auto& h, entity e) { return h.getScalar(e, "p") == 2.5; }},
        {TmPropertyType::kScalar3,
         [&](auto& h, entity e) { EXPECT_EQ(TmStatus::kSuccess, h.setScalar3(e, "p", v, false)); },
         [&](const auto& b) { return b.getScalar3("p") == v; },
         [&](auto& b) { b.setScalar3("p", 2.0 * v); },
         [&](const auto& h, entity e) { return h.getScalar3(e, "p") == 2.0 * v; }},
        {TmPropertyType::kLinear,
         [](auto& h, entity e) { EXPECT_EQ(TmStatus::kSuccess, h.setLinear(e, "p", 0.5, false)); },
         [](const auto& b) { return b.getLinear("p") == 0.5; },
         [](auto& b) { b.setLinear("p", 0.25); },
         [](const auto& h, entity e) { return h.getLinear(e, "p") == 0.25; }},
        {TmPropertyType::kLinear3,
         [&](auto& h, entity e) { EXPECT_EQ(TmStatus::kSuccess, h.setLinear3(e, "p", v, false)); },
         [&](const auto& b) { return b.getLinear3("p") == v; },
         [&](auto& b) { b.setLinear3("p", -v); },
         [&](const auto& h, entity e) { return h.getLinear3(e, "p") == -v; }},
        {TmPropertyType::kAngular,
         [](auto& h, entity e) {
             EXPECT_EQ(TmStatus::kSuccess, h.setAngular(e, "p", Math::Radd(0.5), false));
         },
         [](const auto& b) { return b.getAngular("p") == Math::Radd(0.5); },
         [](auto& b) { b.setAngular("p", Math::Radd(0.75)); },
         [](const auto& h, entity e) { return h.getAngular(e, "p") == Math::Radd(0.75); }},
        {TmPropertyType::kAngular3,
         [&](auto& h, entity e) {
             EXPECT_EQ(TmStatus::kSuccess, h.setAngular3(e, "p", euler, false));
         },
         [&](const auto& b) { return b.getAngular3("p") == euler; },
         [](auto& b) { b.setAngular3("p", TmEulerRotation{}); },
         [](const auto& h, entity e) { return h.getAngular3(e, "p") == TmEulerRotation{}; }},
        {TmPropertyType::kColor,
         [](auto& h, entity e) {
             EXPECT_EQ(TmStatus::kSuccess,
                       h.setColor(e, "p", TmColor{0.5f, 0.5f, 0.5f, 1.0f}, false));
         },
         [](const auto& b) {
             return b.getColor("p") == TmColor{0.5f, 0.5f, 0.5f, 1.0f};
         },
         [](auto& b) {
             b.setColor("p", TmColor{1.0f, 0.0f, 0.0f, 1.0f});
         },
         [](const auto& h, entity e) {
             return h.getColor(e, "p") == TmColor{1.0f, 0.0f, 0.0f, 1.0f};
         }},
        {TmPropertyType::kMatrix4,
         [&](auto& h, entity e) {
             EXPECT_EQ(TmStatus::kSuccess, h.setMatrix(e, "p", moved, false));
         },
         [&](const auto& b) { return b.getMatrix("p") == moved; },
         [](auto& b) { b.setMatrix("p", Math::Matrix4d{1.0}); },
         [](const auto& h, entity e) { return h.getMatrix(e, "p") == Math::Matrix4d{1.0}; }},
        {TmPropertyType::kMesh,
         [&](auto& h, entity e) { EXPECT_EQ(TmStatus::kSuccess, h.setMesh(e, "p", mesh, false)); },
         [&](const auto& b) { return b.getMesh("p").vertices == mesh.vertices; },
         [](auto& b) { b.setMesh("p", TmMesh{}); },
         [](const auto& h, entity e) { return h.getMesh(e, "p").vertices.empty(); }},
        {TmPropertyType::kString,
         [](auto& h, entity e) {
             EXPECT_EQ(TmStatus::kSuccess, h.setString(e, "p", "box", false));
         },
         [](const auto& b) { return b.getString("p") == "box"; },
         [](auto& b) { b.setString("p", "ball"); },
         [](const auto& h, entity e) { return h.getString(e, "p") == "ball"; }},
        {TmPropertyType::kTime,
         [](auto& h, entity e) { EXPECT_EQ(TmStatus::kSuccess, h.setTime(e, "p", 2.0, false)); },
         [](const auto& b) { return b.getTime("p") == 2.0; }, [](auto& b) { b.setTime("p", 3.0); },
         [](const auto& h, entity e) { return h.getTime(e, "p") == 3.0; }},
        {TmPropertyType::kEntity,
         [&](auto& h, entity e) {
             EXPECT_EQ(TmStatus::kSuccess, h.setEntity(e, "p", other, false));
         },
         [&](const auto& b) { return b.getEntity("p") == other; },
         [](auto& b) { b.setEntity("p", Tumbra::ecs::null); },
         [](const auto& h, entity e) { return h.getEntity(e, "p") == Tumbra::ecs::null; }},
    };
    for (const TypedCase& c : cases) {
        const entity subject = marker("subject");
        if (c.type == TmPropertyType::kAngular) {  // static only
            auto* angular = new TmAngularProperty("p", 0.0);
            angular->entity = subject;
            block(subject).addProperty(angular);
        } else {
            ASSERT_EQ(host.addProperty(subject, "p", c.type), TmStatus::kSuccess);
        }
        EXPECT_TRUE(host.hasProperty(subject, "p"));
        EXPECT_EQ(host.getType(subject, "p"), c.type);
        c.setThroughHost(host, subject);
        EXPECT_TRUE(c.blockHoldsIt(block(subject))) << static_cast<int>(c.type);
        c.setInBlock(block(subject));
        EXPECT_TRUE(c.hostReadsIt(host, subject)) << static_cast<int>(c.type);
    }
}

TEST_F(HostSceneHooks, SetParentReparentsInTheSceneGraph) {
    const entity hip = marker("hip");
    const entity spine = marker("spine");
    EXPECT_EQ(host.setParent(spine, hip), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getParent(spine), hip);
    EXPECT_EQ(Scene::getChildren(hip), std::vector<entity>{spine});
    EXPECT_EQ(host.setParent(hip, spine), TmStatus::kInvalid);
    EXPECT_EQ(host.setParent(spine, Tumbra::ecs::null), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getParent(spine), Tumbra::ecs::null);
}

TEST_F(HostSceneHooks, CreateLeavesTheGivenParentOut) {
    const entity hip = marker("hip");
    const entity box = host.create(TmArchetype::kMarker, "box", hip);
    EXPECT_EQ(Scene::getName(box), "box");
    EXPECT_EQ(Scene::getParent(box), Tumbra::ecs::null);
    EXPECT_EQ(Scene::getChildren(hip), std::vector<entity>{});
}

TEST_F(HostSceneHooks, NewSceneClearsAndMakesANewCurrentSolver) {
    const entity hip = marker("hip");
    const entity scene = host.newScene(true);
    EXPECT_FALSE(TmRegistry.valid(hip));
    EXPECT_TRUE(scene == TmArchetype::kSolver);
    EXPECT_EQ(Scene::getName(scene), "newScene");
    EXPECT_EQ(Scene::getCurrentScene(), scene);
    EXPECT_TRUE(TmRegistry.valid(slot(TmDefault::kScene)));
}
