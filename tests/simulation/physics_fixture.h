#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "core/components/contact_point_info.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/states/destruction.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/handles/live_counts.h"
#include "simulation/handles/slots.h"
#include "simulation/world/physx_system.h"
#include "simulation/world/post_constructors.h"

/// The library up to its default entities with the physics world started,
/// and a solver. Bodies and joints are built here as the builders will: each
/// into its entity's slot and the solver's scene.
class PhysicsFixture : public SceneFixture {
protected:
    using entity = Tumbra::ecs::entity;
    using Body = Tumbra::Physics::Body;
    using Joint = Tumbra::Physics::Joint;
    using Scene = Tumbra::Physics::Scene;

    void SetUp() override {
        SceneFixture::SetUp();
        Tumbra::PhysXSystem::init();
        solver = make(TmArchetype::kSolver, "rSolver");
    }

    void TearDown() override {
        TmRegistry.clear();
        Tumbra::PhysXSystem::destroy();
        SceneFixture::TearDown();
    }

    static entity make(TmArchetype archetype, const std::string& name) {
        return Tumbra::Scene::create(archetype, name, Tumbra::ecs::null);
    }

    /// A marker that is a member of the solver.
    entity member(const std::string& name) const {
        const entity marker = make(TmArchetype::kMarker, name);
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(marker, solver));
        return marker;
    }

    /// An environment member.
    entity environment(const std::string& name) const {
        const entity e = make(TmArchetype::kEnvironment, name);
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(e, solver));
        return e;
    }

    void reset() const { Tumbra::PhysXSystem::reset(solver); }

    Scene& scene() const { return *TmRegistry.get<Tumbra::Physics::SceneSlot>(solver); }

    /// A list of the one shape, which collides and which rays hit.
    static std::shared_ptr<const Tumbra::Physics::ShapeList>
    shape(std::unique_ptr<btCollisionShape> shape) {
        auto shapes = std::make_shared<Tumbra::Physics::ShapeList>();
        Tumbra::Physics::ShapeRecord record;
        record.simulationFilter.word3 = Tumbra::Physics::kCollideBit;
        record.queryFilter.word0 = Tumbra::Physics::kRaycastBit;
        shapes->add(std::move(shape), std::move(record));
        return shapes;
    }

    /// A body's mass in its principal frame at its origin.
    static TmMassProperties massOf(double mass, double moment) {
        return {static_cast<float>(mass), Tumbra::Math::Vector3d(moment)};
    }

    /// A solid sphere of the marker, at rest at the point, in the scene.
    Body& sphere(entity marker, double radius, double mass, const btVector3& at) const {
        auto round = shape(std::make_unique<btSphereShape>(radius));
        return place<Tumbra::Physics::DynamicBodySlot>(
            marker, round, massOf(mass, 0.4 * mass * radius * radius),
            btTransform(btQuaternion::getIdentity(), at));
    }

    /// A static box of the environment, centred at the point, in the scene.
    Body& box(entity holder, const btVector3& halfExtents, const btVector3& at) const {
        return place<Tumbra::Physics::StaticBodySlot>(
            holder, shape(std::make_unique<btBoxShape>(halfExtents)), {},
            btTransform(btQuaternion::getIdentity(), at));
    }

    /// A body of the entity with the shapes and mass at the pose, held in its
    /// slot of type Slot and in its shape-list slot when it has one.
    template <typename Slot>
    Body& place(entity holder, std::shared_ptr<const Tumbra::Physics::ShapeList> shapes,
                const TmMassProperties& mass, const btTransform& pose) const {
        if (auto* list = TmRegistry.try_get<Tumbra::Physics::ShapeListSlot>(holder))
            *list = Tumbra::Physics::ShapeListSlot(shapes);
        auto body = std::make_shared<Body>(holder, std::move(shapes), mass, pose);
        scene().add(*body);
        TmRegistry.get<Slot>(holder) = Slot(body);
        return *body;
    }

    /// A locked six-axis joint of the entity from the first body (null: the
    /// world) to the second, in its D6 slot and the scene.
    Joint& joint(entity holder, Body* first, Body& second) const {
        TmD6JointSettings locked;
        if (!first) locked.joint.frameA = second.rigid().getCenterOfMassTransform();
        auto constraint = std::make_unique<Tumbra::Joints::D6Joint>(
            first ? &first->rigid() : nullptr, second.rigid(), locked);
        auto made = std::make_shared<Joint>(holder, std::move(constraint), first, &second);
        scene().add(*made);
        TmRegistry.get<Tumbra::Physics::D6JointSlot>(holder) = Tumbra::Physics::D6JointSlot(made);
        return *made;
    }

    entity solver{};
};
