#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/components/drive_component.h"
#include "core/components/export_message_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/order_component.h"
#include "core/components/pin_joint_component.h"
#include "core/components/solver_component.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "scene/entities/entity_printer.h"
#include "scene/serialise/document_writer.h"
#include "scene/serialise/export_rules.h"
#include "tests/scene/serialise/export_fixture.h"

namespace {

using namespace Tumbra;
using Names = std::vector<std::string>;

Names memberNames(const rapidjson::Value& object) {
    Names names;
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it)
        names.emplace_back(it->name.GetString());
    return names;
}

std::string key(ecs::entity entity) {
    return std::to_string(ecs::to_integral(entity));
}

class SerialiseDocument : public ExportFixture {
protected:
    /// A solver with its animation buffer.
    ecs::entity solver(const std::string& name, bool exports = true) {
        const ecs::entity entity = make(TmArchetype::kSolver, name, exports);
        TmRegistry.emplace<TmSolverComponent>(entity);
        TmRegistry.emplace<TmAnimationBufferComponent>(entity);
        return entity;
    }

    /// A pin constraint between two bodies, member of `scene`.
    ecs::entity pin(const std::string& name, ecs::entity scene, ecs::entity parent,
                    ecs::entity child) {
        const ecs::entity entity = member(TmArchetype::kPinConstraint, name, scene);
        TmRegistry.emplace<TmPinJointComponent>(entity);
        TmRegistry.emplace<TmJointComponent>(entity, parent, child);
        return entity;
    }

    /// The entities written, by their keys in document order.
    static Names writtenKeys(const rapidjson::Document& document) {
        return memberNames(document["entities"]);
    }

    rapidjson::Document written(bool animation = false) {
        const std::string text = Serialise::toJson(false, animation, false);
        EXPECT_TRUE(parsesAsStandardJson(text));
        return parsed(text);
    }
};

TEST_F(SerialiseDocument, NothingToExportStillGivesEveryBlock) {
    make(TmArchetype::kMarker, "hidden", false);
    TmRegistry.destroy(TmRegistry.create());
    const rapidjson::Document document = written(true);
    EXPECT_EQ(memberNames(document),
              (Names{"schema", "context", "entities", "animation", "info", "ui"}));
    EXPECT_STREQ(document["schema"].GetString(), "tumbra-1.0");
    EXPECT_EQ(document["entities"].MemberCount(), 0u);
    EXPECT_EQ(document["animation"].MemberCount(), 0u);
    EXPECT_EQ(memberNames(document["info"]),
              (Names{"tumbraVersion", "upAxis", "entitiesCount", "registrySize", "registryAlive",
                     "timestamp", "serialisationTimeMs"}));
    EXPECT_STREQ(document["info"]["tumbraVersion"].GetString(), "2026.03.11");
    EXPECT_STREQ(document["info"]["upAxis"].GetString(), "y");
    EXPECT_EQ(document["info"]["entitiesCount"].GetUint(), 0u);
    // Two identifiers handed out, one of them released.
    EXPECT_EQ(document["info"]["registrySize"].GetUint(), 2u);
    EXPECT_EQ(document["info"]["registryAlive"].GetUint(), 1u);
    EXPECT_EQ(memberNames(document["ui"]), (Names{"filename", "thumbnail"}));
    EXPECT_STREQ(document["ui"]["filename"].GetString(), "Memory");
    EXPECT_STREQ(document["ui"]["thumbnail"].GetString(), "");
    const rapidjson::Value& unit = document["context"]["LinearUnit"];
    EXPECT_STREQ(unit["type"].GetString(), "LinearUnit");
    EXPECT_STREQ(unit["members"]["label"].GetString(), "cm");
    EXPECT_EQ(unit["members"]["centimetersPerUnit"].GetDouble(), 1.0);
}

TEST_F(SerialiseDocument, TheTextIsPrettyWithTwoSpaces) {
    const std::string text = Serialise::toJson(false, false, false);
    EXPECT_EQ(text.rfind(
                  "{\n  \"schema\": \"tumbra-1.0\",\n  \"context\": {\n    \"LinearUnit\": {\n", 0),
              0u);
    EXPECT_NE(text.find("\n  \"entities\": {},\n"), std::string::npos);
    EXPECT_EQ(text.back(), '}');
}

TEST_F(SerialiseDocument, EntitiesKeyedByIdInNamingOrder) {
    const ecs::entity scene = solver("scene");
    const ecs::entity hip = member(TmArchetype::kMarker, "hip", scene);
    const ecs::entity camera = make(TmArchetype::kCamera, "camera");
    const rapidjson::Document document = written();

    EXPECT_EQ(writtenKeys(document), (Names{key(scene), key(hip), key(camera)}));
    const rapidjson::Value& entity = document["entities"][key(hip).c_str()];
    EXPECT_EQ(memberNames(entity), (Names{"id", "components"}));
    EXPECT_EQ(entity["id"].GetUint(), ecs::to_integral(hip));
    EXPECT_EQ(memberNames(entity["components"]),
              (Names{"SceneComponent", "GroupComponent", "NameComponent"}));
    const rapidjson::Value& group = entity["components"]["GroupComponent"];
    EXPECT_STREQ(group["type"].GetString(), "GroupComponent");
    EXPECT_STREQ(group["members"]["entity"]["type"].GetString(), "Entity");
    EXPECT_EQ(group["members"]["entity"]["value"].GetUint(), 0u);
    EXPECT_EQ(entity["components"]["SceneComponent"]["members"]["entity"]["value"].GetUint(),
              ecs::to_integral(scene));
    EXPECT_STREQ(entity["components"]["NameComponent"]["members"]["path"].GetString(), "|hip");
    EXPECT_EQ(document["info"]["entitiesCount"].GetUint(), 3u);
    // The marker belongs to no scene through connections: no rest matrix.
    EXPECT_NE(warnings.str().find(" had no scene, this is unhandled\n"), std::string::npos);
}

TEST_F(SerialiseDocument, RemovingANameMovesTheLastNamedEntityIntoItsPlace) {
    const ecs::entity a = make(TmArchetype::kCamera, "a");
    const ecs::entity b = make(TmArchetype::kCamera, "b");
    const ecs::entity c = make(TmArchetype::kCamera, "c");
    TmRegistry.remove<TmNameComponent>(a);
    EXPECT_EQ(writtenKeys(written()), (Names{key(c), key(b)}));
}

TEST_F(SerialiseDocument, ExportRules) {
    const ecs::entity scene = solver("scene");
    const ecs::entity lonely = solver("lonely");
    const ecs::entity hidden = solver("hidden", false);
    const ecs::entity group = member(TmArchetype::kGroup, "group", scene);
    TmRegistry.emplace<TmGroupUIComponent>(group);
    const ecs::entity closedGroup =
        member(TmArchetype::kGroup, "closedGroup", scene, ecs::null, false);
    TmRegistry.emplace<TmGroupUIComponent>(closedGroup);
    const ecs::entity emptyGroup = member(TmArchetype::kGroup, "emptyGroup", scene);
    TmRegistry.emplace<TmGroupUIComponent>(emptyGroup);
    const ecs::entity a = member(TmArchetype::kMarker, "a", scene, group);
    const ecs::entity b = member(TmArchetype::kMarker, "b", scene, closedGroup);
    const ecs::entity goneGroup = TmRegistry.create();
    const ecs::entity c = member(TmArchetype::kMarker, "c", scene, goneGroup);
    TmRegistry.destroy(goneGroup);
    const ecs::entity d = member(TmArchetype::kMarker, "d", hidden);
    const ecs::entity off = member(TmArchetype::kMarker, "off", scene, ecs::null, false);
    const ecs::entity pinToA = pin("pinToA", scene, ecs::null, a);
    const ecs::entity pinToNothing = pin("pinToNothing", scene, ecs::null, ecs::null);
    const ecs::entity pinFromOff = pin("pinFromOff", scene, off, a);
    const ecs::entity effector = member(TmArchetype::kEndEffector, "effector", scene);
    TmRegistry.emplace<TmJointComponent>(effector, ecs::null, b);
    const ecs::entity freeEffector = member(TmArchetype::kEndEffector, "freeEffector", scene);
    TmRegistry.emplace<TmJointComponent>(freeEffector);
    const ecs::entity camera = make(TmArchetype::kCamera, "camera");
    const ecs::entity unflagged = make(TmArchetype::kCamera, "unflagged");
    host.flags.erase(unflagged);

    struct Case {
        ecs::entity entity;
        bool exported;
    };
    const std::vector<Case> cases{
        {scene, true},
        {lonely, false},
        {hidden, false},
        {group, true},
        {closedGroup, false},
        {emptyGroup, false},
        {a, true},
        {b, false},
        {c, true},
        {d, false},
        {off, false},
        {pinToA, true},
        {pinToNothing, false},
        {pinFromOff, false},
        {effector, false},
        {freeEffector, true},
        {camera, true},
        {unflagged, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Serialise::shouldExport(test.entity), test.exported)
            << Tumbra::Scene::describe(test.entity);
    EXPECT_EQ(writtenKeys(written()), (Names{key(scene), key(group), key(a), key(c), key(pinToA),
                                             key(freeEffector), key(camera)}));
}

TEST_F(SerialiseDocument, AConstraintAsksItsParentBeforeItsChild) {
    const ecs::entity scene = solver("scene");
    const ecs::entity parent = member(TmArchetype::kMarker, "parent", scene, ecs::null, false);
    const ecs::entity child = member(TmArchetype::kMarker, "child", scene);
    const ecs::entity constraint = pin("pin", scene, parent, child);
    host.asked.clear();
    EXPECT_FALSE(Serialise::shouldExport(constraint));
    EXPECT_EQ(host.asked,
              key(constraint) + " " + key(scene) + " " + key(parent) + " " + key(child) + " ");
}

TEST_F(SerialiseDocument, SoftRemovedEntitiesAndOrphansAreNotAlive) {
    const ecs::entity scene = solver("scene");
    const ecs::entity removed = member(TmArchetype::kMarker, "removed", scene);
    TmRegistry.emplace<TmRemovedComponent>(removed, true);
    const ecs::entity kept = member(TmArchetype::kMarker, "kept", scene);
    TmRegistry.emplace<TmRemovedComponent>(kept, false);
    const ecs::entity camera = make(TmArchetype::kCamera, "camera");
    const ecs::entity orphan = make(TmArchetype::kCamera, "orphan");
    const ecs::entity gone = TmRegistry.create();
    TmRegistry.emplace<TmSceneComponent>(orphan, gone);
    TmRegistry.destroy(gone);
    TmRegistry.emplace<TmSceneComponent>(scene, gone);  // a solver is alive whatever its scene

    EXPECT_FALSE(Serialise::isAlive(removed));
    EXPECT_TRUE(Serialise::isAlive(kept));
    EXPECT_TRUE(Serialise::isAlive(camera));
    EXPECT_FALSE(Serialise::isAlive(orphan));
    EXPECT_TRUE(Serialise::isAlive(scene));
    EXPECT_EQ(writtenKeys(written()), (Names{key(scene), key(kept), key(camera)}));
}

TEST_F(SerialiseDocument, ComponentsInTheirFixedOrder) {
    const ecs::entity scene = solver("scene");
    const ecs::entity constraint =
        pin("pin", scene, ecs::null, member(TmArchetype::kMarker, "a", scene));
    TmRegistry.emplace<TmDriveComponent>(constraint);
    TmRegistry.emplace<TmLimitComponent>(constraint);
    TmRegistry.emplace<TmOrderComponent>(constraint, 3);
    TmRegistry.emplace<TmUIEnabledComponent>(constraint, false);
    const rapidjson::Document document = written();
    const rapidjson::Value& components =
        document["entities"][key(constraint).c_str()]["components"];
    EXPECT_EQ(memberNames(components),
              (Names{"SceneComponent", "GroupComponent", "EnabledComponent", "OrderComponent",
                     "NameComponent", "JointComponent", "DriveComponent", "LimitComponent",
                     "PinJointComponent"}));
    EXPECT_FALSE(components["EnabledComponent"]["members"]["value"].GetBool());
    EXPECT_EQ(components["OrderComponent"]["members"]["value"].GetUint(), 3u);
    EXPECT_EQ(components["PinJointComponent"]["members"].MemberCount(), 0u);
    EXPECT_EQ(memberNames(document["entities"][key(scene).c_str()]["components"]),
              (Names{"SolverComponent", "NameComponent"}));
}

TEST_F(SerialiseDocument, NonFiniteValuesKeepTheDocumentValid) {
    const ecs::entity scene = solver("scene");
    const ecs::entity hip = member(TmArchetype::kMarker, "hip", scene);
    TmDriveComponent& drive = TmRegistry.emplace<TmDriveComponent>(hip);
    drive.linearStiffness = std::numeric_limits<float>::quiet_NaN();
    drive.target[3][0] = std::numeric_limits<double>::infinity();
    TmRegistry.get<TmSolverComponent>(scene).gravity.y = -std::numeric_limits<double>::infinity();
    const rapidjson::Document document = written();
    const rapidjson::Value& members =
        document["entities"][key(hip).c_str()]["components"]["DriveComponent"]["members"];
    EXPECT_STREQ(members["linearStiffness"].GetString(), "NaN");
    EXPECT_STREQ(members["target"]["values"][12].GetString(), "Infinity");
    EXPECT_STREQ(document["entities"][key(scene).c_str()]["components"]["SolverComponent"]
                         ["members"]["gravity"]["values"][1]
                             .GetString(),
                 "-Infinity");
}

TEST_F(SerialiseDocument, AnimationOfEveryExportedSolver) {
    const ecs::entity scene = solver("scene");
    const ecs::entity hip = member(TmArchetype::kMarker, "hip", scene);
    const ecs::entity other = solver("other");
    member(TmArchetype::kMarker, "knee", other);
    auto& samples = TmRegistry.get<TmAnimationBufferComponent>(scene).samples;
    samples.resize(2);
    samples[1].jointAnimations[hip].influence = 1.0f;

    const rapidjson::Document document = written(true);
    EXPECT_EQ(memberNames(document["animation"]), (Names{key(scene), key(other)}));
    const rapidjson::Value& frames = document["animation"][key(scene).c_str()];
    ASSERT_EQ(frames.Size(), 2u);
    EXPECT_EQ(frames[1]["joints"][key(hip).c_str()]["influence"].GetDouble(), 1.0);
    EXPECT_EQ(document["animation"][key(other).c_str()].Size(), 0u);
    EXPECT_FALSE(written(false).HasMember("animation"));
}

std::vector<ecs::entity> preExported;

void renameOnPreExport(TmPreExportEvent& event) {
    preExported.push_back(event.entity);
    TmRegistry.get<TmNameComponent>(event.entity).value += "!";
}

TEST_F(SerialiseDocument, PreExportHandlersRunLastTaggedFirstBeforeWriting) {
    const ecs::entity first = make(TmArchetype::kCamera, "first");
    const ecs::entity second = make(TmArchetype::kCamera, "second");
    TmRegistry.emplace<TmExportMessageComponent>(first);
    TmRegistry.emplace<TmExportMessageComponent>(second);
    TmOn<TmPreExportEvent>().connect<&renameOnPreExport>();

    const rapidjson::Document document = written();
    EXPECT_EQ(preExported, (std::vector<ecs::entity>{second, first}));
    EXPECT_STREQ(
        document["entities"][key(first).c_str()]["components"]["NameComponent"]["members"]["value"]
            .GetString(),
        "first!");
}

TEST_F(SerialiseDocument, TheUnusedFlagsChangeNothing) {
    const ecs::entity scene = solver("scene");
    member(TmArchetype::kMarker, "hip", scene);
    rapidjson::Document plain = parsed(Serialise::toJson(false, false, false));
    rapidjson::Document flagged = parsed(Serialise::toJson(true, false, true));
    for (rapidjson::Document* document : {&plain, &flagged}) {
        (*document)["info"]["timestamp"].SetUint(0);
        (*document)["info"]["serialisationTimeMs"].SetDouble(0.0);
        (*document)["ui"]["thumbnail"].SetString("");
    }
    EXPECT_TRUE(plain == flagged);
}

}  // namespace
