#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "archetypes/character/character.h"
#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/joint_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/hierarchy/parenting.h"
#include "wbc/multibody/data.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/system/character_model.h"
#include "wbc/system/eigen_conversions.h"
#include "wbc/system/rbdyn_components.h"
#include "wbc/system/rbdyn_system.h"

/// A solver at scene scale 2.5 with a character of 15 markers: a pelvis with
/// a spine to the head, two arms and two legs; each marker with random joint
/// frames, mass, centre of mass and inertia as the body build writes them.
/// Markers are made in depth-first order, so marker k is link k.
class CharacterFixture : public SceneFixture {
protected:
    using entity = Tumbra::ecs::entity;
    static constexpr double kScale = 2.5;  ///< physics units per scene unit

    void SetUp() override {
        SceneFixture::SetUp();
        solver = make(TmArchetype::kSolver, "solver");
        TmRegistry.get<TmSolverComponent>(solver).sceneScale = static_cast<float>(kScale);
        character = addCharacter("character");
        // parent index of each marker, -1 for the pelvis
        const int parents[] = {-1, 0, 1, 2, 3, 2, 5, 6, 2, 8, 9, 0, 11, 12, 0};
        for (int parent : parents) markers.push_back(bone(character, parent, markers));
        Tumbra::TmCharacter::findRoot(character);
    }

    static entity make(TmArchetype archetype, const std::string& name) {
        return Tumbra::Scene::create(archetype, name, Tumbra::ecs::null);
    }

    entity addCharacter(const std::string& name) const {
        const entity c = make(TmArchetype::kCharacter, name);
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(c, solver));
        return c;
    }

    /// A marker member of the character under markers[parent] (none for -1).
    entity bone(entity owner, int parent, const std::vector<entity>& made) {
        const entity m = make(TmArchetype::kMarker, "bone" + std::to_string(made.size()));
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(m, owner));
        if (parent >= 0) {
            EXPECT_EQ(TmStatus::kSuccess,
                      Tumbra::Scene::setParent(m, made[static_cast<std::size_t>(parent)]));
        }
        auto& rigid = TmRegistry.get<TmRigidComponent>(m);
        rigid.mass = static_cast<float>(uniform(1.0, 5.0));
        rigid.centerOfMass = Tumbra::EigenConversions::toMath(randomVector(0.2));
        rigid.angularMass = Tumbra::EigenConversions::toMath(
            Eigen::Vector3d(uniform(0.01, 0.1), uniform(0.01, 0.1), uniform(0.01, 0.1)));
        const Eigen::Quaterniond r = randomRotation();
        rigid.centerOfMassRotation = Tumbra::Math::Quaterniond(r.w(), r.x(), r.y(), r.z());
        auto& joint = TmRegistry.get<TmJointComponent>(m);
        joint.parentFrame = matrixOf(randomPose(0.3), 1.0);
        joint.childFrame = matrixOf(randomPose(0.3), 1.0);
        return m;
    }

    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    }
    Eigen::Vector3d randomVector(double size) {
        return Eigen::Vector3d(uniform(-size, size), uniform(-size, size), uniform(-size, size));
    }
    Eigen::Quaterniond randomRotation() {
        return Eigen::Quaterniond(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1), uniform(-1, 1))
            .normalized();
    }
    Eigen::Isometry3d randomPose(double size) {
        Eigen::Isometry3d pose = Eigen::Isometry3d::Identity();
        pose.linear() = randomRotation().toRotationMatrix();
        pose.translation() = randomVector(size);
        return pose;
    }

    /// The pose as a matrix, its translation divided by `scale`.
    static Tumbra::Math::Matrix4d matrixOf(const Eigen::Isometry3d& pose, double scale) {
        Tumbra::Math::Matrix4d m(1.0);
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) m[c][r] = pose.linear()(r, c);
        for (int r = 0; r < 3; ++r) m[3][r] = pose.translation()[r] / scale;
        return m;
    }

    const Tumbra::Multibody::Model& model() const {
        return *TmRegistry.get<Tumbra::RbdynComponent>(character).model;
    }

    /// A random configuration of the model (unit quaternions) and velocity.
    void randomState(Eigen::VectorXd& q, Eigen::VectorXd& v) {
        const Tumbra::Multibody::Model& m = model();
        q = m.neutralConfiguration();
        for (int link = 0; link < m.linkCount(); ++link) {
            const int at = m.link(link).positionIndex;
            const bool free = m.link(link).settings.joint == Tumbra::Multibody::JointType::kFree;
            if (free) q.segment<3>(at) = randomVector(1.0);
            q.segment<4>(free ? at + 3 : at) = randomRotation().coeffs();
        }
        v = Eigen::VectorXd::NullaryExpr(m.velocityCount(), [&] { return uniform(-2.0, 2.0); });
    }

    /// The markers' transforms at q and v, as the physics fetch records them:
    /// body poses in scene units, velocities of their centres of mass.
    void writeSample(const Eigen::VectorXd& q, const Eigen::VectorXd& v, unsigned long index) {
        const Tumbra::Multibody::Model& m = model();
        const auto& graph = TmRegistry.get<Tumbra::RbdynGraphComponent>(character);
        Tumbra::Multibody::Data data(m);
        Tumbra::Multibody::forwardKinematics(m, q, data);
        Tumbra::Multibody::forwardVelocity(m, v, data);
        Tumbra::TmSimulationSample sample;
        for (int link = 0; link < m.linkCount(); ++link) {
            const auto at = static_cast<std::size_t>(link);
            Eigen::Isometry3d frame = Eigen::Isometry3d::Identity();
            frame.linear() = data.rotation[at];
            frame.translation() = data.position[at];
            Tumbra::TmTransformComponent& t = sample.transforms[graph.markers[at]];
            t.matrix =
                matrixOf(frame * Tumbra::CharacterModel::linkInBody(graph, link).inverse(), kScale);
            const Eigen::Vector3d& com = m.link(link).settings.centreOfMass;
            t.linearVelocity =
                Tumbra::EigenConversions::toMath(Tumbra::Multibody::pointVelocity(data, link, com));
            t.angularVelocity = Tumbra::EigenConversions::toMath(
                Eigen::Vector3d(Tumbra::Multibody::linkVelocity(data, link).head<3>()));
        }
        (void)Tumbra::Sampler::insert(TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver),
                                      std::move(sample), index);
    }

    /// A random state into the sample of the frame, then the model's update
    /// and fetch of that frame.
    void simulate(int frame, Eigen::VectorXd& q, Eigen::VectorXd& v) {
        randomState(q, v);
        writeSample(q, v, static_cast<unsigned long>(frame));
        Tumbra::RBDynSystem::update(solver, frame);
        Tumbra::RBDynSystem::fetch(solver, frame);
    }

    const Tumbra::TmSimulationSample& sampleAt(unsigned long index) const {
        return TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver).samples.at(index);
    }

    std::mt19937 random{42};
    entity solver{};
    entity character{};
    std::vector<entity> markers;
};
