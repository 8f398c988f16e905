#include <gtest/gtest.h>

#include <string>

#include "core/buffers/buffer_component.h"
#include "core/components/solver_component.h"
#include "core/math/transform.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/defaults.h"
#include "scene/serialise/document_writer.h"
#include "tests/scene/entities/scene_fixture.h"
#include "tests/scene/serialise/json_check.h"

namespace {

using namespace Tumbra;

std::string key(ecs::entity entity) {
    return std::to_string(ecs::to_integral(entity));
}

class SerialiseScene : public SceneFixture {
protected:
    /// A solver and a marker assigned to it.
    void SetUp() override {
        SceneFixture::SetUp();
        solver = Scene::create(TmArchetype::kSolver, "solver", ecs::null);
        marker = Scene::create(TmArchetype::kMarker, "hip", ecs::null);
        EXPECT_EQ(TmStatus::kSuccess, Scene::assign(marker, solver));
    }

    rapidjson::Document written() {
        const std::string text = Serialise::toJson(false, true, false);
        EXPECT_TRUE(parsesAsStandardJson(text));
        return parsed(text);
    }

    ecs::entity solver = ecs::null;
    ecs::entity marker = ecs::null;
};

TEST_F(SerialiseScene, AMarkerOfASceneHasTheRestMatrixOfItsFirstFrame) {
    const Math::Matrix4d pose = Math::translationMatrix(Math::Vector3d(1, 2, 3));
    TmRegistry.get<TmAnimationBufferComponent>(solver).samples.resize(2);
    TmRegistry.get<TmAnimationBufferComponent>(solver).samples[0].transforms[marker].matrix = pose;

    const rapidjson::Document document = written();
    const rapidjson::Value& components = document["entities"][key(marker).c_str()]["components"];
    ASSERT_TRUE(components.HasMember("RestComponent")) << warnings.str();
    const rapidjson::Value& values = components["RestComponent"]["members"]["matrix"]["values"];
    EXPECT_EQ(values[12].GetDouble(), 1.0);
    EXPECT_EQ(values[14].GetDouble(), 3.0);
    EXPECT_EQ(components["SceneComponent"]["members"]["entity"]["value"].GetUint(),
              ecs::to_integral(solver));
    EXPECT_EQ(document["animation"][key(solver).c_str()].Size(), 2u);
    EXPECT_EQ(warnings.str().find("had no scene"), std::string::npos) << warnings.str();
}

TEST_F(SerialiseScene, TheExportPropertyDecides) {
    const ecs::entity hidden = Scene::create(TmArchetype::kMarker, "hidden", ecs::null);
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(hidden, solver));
    block(hidden).setBoolean("export", false);
    rapidjson::Document document = written();
    EXPECT_TRUE(document["entities"].HasMember(key(marker).c_str()));
    EXPECT_FALSE(document["entities"].HasMember(key(hidden).c_str()));
    EXPECT_TRUE(document["entities"].HasMember(key(solver).c_str()));

    // Without an exporting scene its markers go too.
    block(solver).setBoolean("export", false);
    document = written();
    EXPECT_FALSE(document["entities"].HasMember(key(solver).c_str()));
    EXPECT_FALSE(document["entities"].HasMember(key(marker).c_str()));
}

}  // namespace
