#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "archetypes/camera/camera.h"
#include "core/components/camera_component.h"
#include "core/components/camera_target_component.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/properties/property.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// The fields that the compute writes, comparable.
auto lensOf(const TmCameraComponent& c) {
    return std::tuple(c.fov, c.near, c.far, c.orthographic);
}
auto targetOf(const TmCameraTargetComponent& t) {
    return std::tuple(t.distance, t.zoom, t.easeFactor, t.position, t.pitch, t.yaw, t.roll);
}

class Cameras : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        camera = Scene::create(TmArchetype::kCamera, "shot", Tumbra::ecs::null);
    }

    TmStatus computeStartState() {
        const TmStatus status =
            object.compute(camera, block(camera).findProperty("startState"), &host);
        EXPECT_EQ(block(camera).getInteger("startState"), 0);
        return status;
    }
    TmCameraComponent& lens() { return TmRegistry.get<TmCameraComponent>(camera); }
    TmCameraTargetComponent& target() { return TmRegistry.get<TmCameraTargetComponent>(camera); }

    Tumbra::TmCamera object;
    entity camera{Tumbra::ecs::null};
};

TEST_F(Cameras, EveryClampOfTheTargetAndTheLensTakesTheBoundAlsoForANonNumber) {
    enum class Kind { kScalar, kLinear, kAngular };
    struct Row {
        const char* property;
        Kind kind;
        double value;
        double expected;
    };
    const Row rows[] = {
        {"easeFactor", Kind::kScalar, 12.0, 10.0}, {"easeFactor", Kind::kScalar, -1.0, 0.0},
        {"easeFactor", Kind::kScalar, 0.4, 0.4},   {"easeFactor", Kind::kScalar, kNaN, 10.0},
        {"distance", Kind::kLinear, 0.0, 0.01},    {"distance", Kind::kLinear, 20000.0, 9999.0},
        {"distance", Kind::kLinear, kNaN, 9999.0}, {"zoom", Kind::kScalar, 20000.0, 9999.0},
        {"zoom", Kind::kScalar, 0.0, 0.01},        {"zoom", Kind::kScalar, kNaN, 9999.0},
        {"fov", Kind::kAngular, 0.1, 0.1},         {"fov", Kind::kAngular, 0.05, 0.1},
        {"fov", Kind::kAngular, 3.0, 3.0},         {"fov", Kind::kAngular, kNaN, 0.1},
        {"near", Kind::kLinear, -1.0, 0.0},        {"near", Kind::kLinear, 0.5, 0.5},
        {"near", Kind::kLinear, kNaN, 0.0},        {"far", Kind::kLinear, 0.5, 1.0},
        {"far", Kind::kLinear, kNaN, 1.0},         {"far", Kind::kLinear, kInfinity, kInfinity},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.property) + " = " + std::to_string(row.value));
        TmPropertyBlock& properties = block(camera);
        if (row.kind == Kind::kScalar) properties.setScalar(row.property, row.value);
        if (row.kind == Kind::kLinear) properties.setLinear(row.property, row.value);
        if (row.kind == Kind::kAngular)
            properties.setAngular(row.property, Tumbra::Math::Radd(row.value));
        EXPECT_EQ(computeStartState(), TmStatus::kSuccess);
        const std::string name = row.property;
        const double got = name == "easeFactor" ? target().easeFactor
                           : name == "distance" ? target().distance
                           : name == "zoom"     ? target().zoom
                           : name == "fov"      ? lens().fov
                           : name == "near"     ? lens().near
                                                : lens().far;
        EXPECT_EQ(got, row.expected);
    }
}

TEST_F(Cameras, TheComputeCopiesTheTargetAndLensAndLeavesTheCurrentView) {
    lens().distance = 3.0;
    lens().zoom = 0.5;
    lens().pitch = 0.25;
    lens().viewMatrix[3][0] = 7.0;
    block(camera).setBoolean("orthographic", true);
    block(camera).setLinear3("position", {1.0, 2.0, 3.0});
    EXPECT_EQ(computeStartState(), TmStatus::kSuccess);

    // The schema's defaults, and the values written.
    EXPECT_EQ(target().distance, 70.0);
    EXPECT_EQ(target().zoom, 0.1);
    EXPECT_EQ(target().easeFactor, 0.4);
    EXPECT_EQ(target().pitch, -0.21);
    EXPECT_EQ(target().yaw, -0.56);
    EXPECT_EQ(target().roll, 0.0);
    EXPECT_EQ(target().position, Tumbra::Math::Vector3d(1.0, 2.0, 3.0));
    EXPECT_EQ(lens().fov, 1.0);
    EXPECT_EQ(lens().near, 0.1);
    EXPECT_EQ(lens().far, 1000.0);
    EXPECT_TRUE(lens().orthographic);
    // The renderer's current view stays.
    EXPECT_EQ(lens().distance, 3.0);
    EXPECT_EQ(lens().zoom, 0.5);
    EXPECT_EQ(lens().pitch, 0.25);
    EXPECT_EQ(lens().viewMatrix[3][0], 7.0);
    EXPECT_EQ(lens().position, Tumbra::Math::Vector3d(0.0));
}

TEST_F(Cameras, OnlyTheStartStateIsComputedAndTheGateMaskIsOnlyStored) {
    const TmCameraTargetComponent before = target();
    block(camera).setScalar("easeFactor", 5.0);
    EXPECT_EQ(object.compute(camera, block(camera).findProperty("fov"), &host), TmStatus::kIgnored);
    EXPECT_EQ(target().easeFactor, before.easeFactor);

    EXPECT_EQ(computeStartState(), TmStatus::kSuccess);
    const TmCameraComponent lensBefore = lens();
    const TmCameraTargetComponent targetBefore = target();
    block(camera).setBoolean("drawGateMask", true);
    block(camera).setScalar("drawGateMaskOpacity", 0.2);
    EXPECT_EQ(computeStartState(), TmStatus::kSuccess);
    EXPECT_EQ(lensOf(lensBefore), lensOf(lens()));
    EXPECT_EQ(targetOf(targetBefore), targetOf(target()));
}

TEST_F(Cameras, ACameraIsCreatedWithItsComponentsInOrderAndDuplicatedWithItsCurrentView) {
    EXPECT_EQ(TmRegistry.get<TmSceneComponent>(camera).entity, Tumbra::ecs::null);
    EXPECT_TRUE(TmRegistry.all_of<TmColorComponent>(camera));
    EXPECT_EQ(lens().fov, 0.0);
    EXPECT_EQ(lens().zoom, 0.0);
    EXPECT_EQ(lens().viewInverseMatrix, Tumbra::Math::Matrix4d(1.0));
    EXPECT_EQ(target().easeFactor, 0.0);

    lens().zoom = 0.25;
    lens().yaw = 1.5;
    const entity copy = host.duplicate(camera);
    ASSERT_TRUE(TmRegistry.valid(copy));
    EXPECT_EQ(TmRegistry.get<TmCameraComponent>(copy).zoom, 0.25);
    EXPECT_EQ(TmRegistry.get<TmCameraComponent>(copy).yaw, 1.5);
}

}  // namespace
