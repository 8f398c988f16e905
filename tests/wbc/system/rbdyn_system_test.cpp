#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "character_fixture.h"
#include "core/components/dof_indices_component.h"
#include "core/components/root_component.h"
#include "core/logging/loggers.h"
#include "core/math/transform.h"
#include "scene/entities/entity_printer.h"
#include "scene/frames/frames.h"
#include "wbc/multibody/centre_of_mass.h"

namespace {

namespace Tb = Tumbra;
using Tb::EigenConversions::toEigen;
using Tb::EigenConversions::toMath;

using MultibodyCharacter = CharacterFixture;

std::vector<std::uint32_t> range(std::uint32_t first, std::uint32_t count) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t i = 0; i < count; ++i) out.push_back(first + i);
    return out;
}

TEST_F(MultibodyCharacter, EachMarkerGetsItsEntriesOfTheConfigurationAndVelocity) {
    ASSERT_EQ(Tb::RBDynSystem::reset(solver), TmStatus::kSuccess) << records();
    EXPECT_EQ(model().positionCount(), 7 + 14 * 4);
    EXPECT_EQ(model().velocityCount(), 6 + 14 * 3);
    // The pelvis floats; every other marker turns in a ball joint, in
    // depth-first order from the root.
    for (std::uint32_t k = 0; k < markers.size(); ++k) {
        SCOPED_TRACE("marker " + std::to_string(k));
        const auto& dofs = TmRegistry.get<Tb::TmDofIndicesComponent>(markers[k]);
        EXPECT_EQ(dofs.positionDofs, k == 0 ? range(0, 7) : range(7 + 4 * (k - 1), 4));
        EXPECT_EQ(dofs.velocityDofs, k == 0 ? range(0, 6) : range(6 + 3 * (k - 1), 3));
    }
}

TEST_F(MultibodyCharacter, TheCentreOfMassIsTheMassWeightedMeanOfTheMarkers) {
    ASSERT_EQ(Tb::RBDynSystem::reset(solver), TmStatus::kSuccess) << records();
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Eigen::VectorXd q;
        Eigen::VectorXd v;
        simulate(frame, q, v);

        // From the markers' bodies alone: poses in scene units, centres of
        // mass in body frames in scene units, velocities of those centres.
        const Tb::TmSimulationSample& sample = sampleAt(static_cast<unsigned long>(frame));
        Eigen::Vector3d moment = Eigen::Vector3d::Zero();
        Eigen::Vector3d momentum = Eigen::Vector3d::Zero();
        double mass = 0.0;
        for (const entity marker : markers) {
            const auto& rigid = TmRegistry.get<TmRigidComponent>(marker);
            const Tb::TmTransformComponent& t = sample.transforms.at(marker);
            moment += rigid.mass * kScale *
                      toEigen(Tb::Math::transformPoint(t.matrix, rigid.centerOfMass));
            momentum += rigid.mass * toEigen(t.linearVelocity);
            mass += rigid.mass;
        }
        ASSERT_TRUE(sample.coms.contains(character));
        const Tb::TmComComponent& com = sample.coms.at(character);
        EXPECT_LT((toEigen(com.position) - moment / mass).norm(), 1e-9)
            << toEigen(com.position).transpose() << " vs " << (moment / mass).transpose();
        EXPECT_LT((toEigen(com.velocity) - momentum / mass).norm(), 1e-9)
            << toEigen(com.velocity).transpose() << " vs " << (momentum / mass).transpose();
    }
}

TEST_F(MultibodyCharacter, UpdateAndFetchRoundTripThroughTheSample) {
    ASSERT_EQ(Tb::RBDynSystem::reset(solver), TmStatus::kSuccess) << records();
    Eigen::Vector3d velocities[2];
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Eigen::VectorXd q;
        Eigen::VectorXd v;
        simulate(frame, q, v);

        const auto& taken = TmRegistry.get<Tb::RbdynConfigurationComponent>(character);
        ASSERT_EQ(taken.frame, frame);
        const Eigen::Map<const Eigen::VectorXd> q2(taken.positions.data(), q.size());
        const Eigen::Map<const Eigen::VectorXd> v2(taken.velocities.data(), v.size());
        EXPECT_LT((q2.head<3>() - q.head<3>()).norm(), 1e-9);
        for (int link = 0; link < model().linkCount(); ++link) {
            // A quaternion and its negative are the same turn.
            const int at = model().link(link).positionIndex + (link == 0 ? 3 : 0);
            EXPECT_NEAR(std::abs(q2.segment<4>(at).dot(q.segment<4>(at))), 1.0, 1e-9)
                << "link " << link;
        }
        EXPECT_LT((v2 - v).cwiseAbs().maxCoeff(), 1e-9) << (v2 - v).transpose();

        Tb::Multibody::Data data(model());
        Tb::Multibody::forwardKinematics(model(), q, data);
        Tb::Multibody::forwardVelocity(model(), v, data);
        const Tb::TmComComponent& com =
            sampleAt(static_cast<unsigned long>(frame)).coms.at(character);
        EXPECT_LT((toEigen(com.position) - Tb::Multibody::centreOfMass(data)).norm(), 1e-9);
        velocities[frame] = Tb::Multibody::centreOfMassVelocity(data);
        EXPECT_LT((toEigen(com.velocity) - velocities[frame]).norm(), 1e-9);
    }
    const auto [steps, step] = Tb::tmDeltaTime(solver);
    const Eigen::Vector3d expected = (velocities[1] - velocities[0]) / (steps * step);
    EXPECT_EQ(toEigen(sampleAt(0).coms.at(character).acceleration), Eigen::Vector3d::Zero());
    EXPECT_LT((toEigen(sampleAt(1).coms.at(character).acceleration) - expected).norm(),
              1e-9 * expected.norm())
        << expected.transpose();
}

/// A character spoilt after a good reset, and the reason the next reset logs.
enum class Fault { kTwoRoots, kMarkerOfAnotherCharacter, kNoMass, kNegativeMass };
struct SpoiltCase {
    const char* name;
    Fault fault;
    const char* reason;  ///< the start of the logged reason
    const char* detail;  ///< further on in it
};
void PrintTo(const SpoiltCase& c, std::ostream* out) {
    *out << c.name;
}

class SpoiltCharacter : public CharacterFixture, public ::testing::WithParamInterface<SpoiltCase> {
protected:
    void spoil(Fault fault) {
        switch (fault) {
        case Fault::kTwoRoots:
            bone(character, -1, {});
            Tb::TmCharacter::findRoot(character);
            break;
        case Fault::kMarkerOfAnotherCharacter: {
            const entity stranger = bone(addCharacter("other"), -1, {});
            ASSERT_EQ(TmStatus::kSuccess, Tb::Scene::setParent(markers[11], stranger));
            break;
        }
        case Fault::kNoMass:
            for (const entity m : markers) TmRegistry.get<TmRigidComponent>(m).mass = 0.0f;
            break;
        case Fault::kNegativeMass:
            TmRegistry.get<TmRigidComponent>(markers[4]).mass = -1.0f;
            break;
        }
    }
};

TEST_P(SpoiltCharacter, GetsNoModelWhileAGoodOneBesideItKeepsItsOwn) {
    const entity good = addCharacter("good");
    const entity goodRoot = bone(good, -1, {});
    Tb::TmCharacter::findRoot(good);
    ASSERT_EQ(Tb::RBDynSystem::reset(solver), TmStatus::kSuccess) << records();
    spoil(GetParam().fault);

    EXPECT_EQ(Tb::RBDynSystem::reset(solver), TmStatus::kFailure);
    EXPECT_EQ(TmRegistry.get<Tb::RbdynComponent>(character).model, nullptr);
    EXPECT_TRUE(TmRegistry.get<Tb::RbdynGraphComponent>(character).markers.empty());
    for (const entity m : markers)
        EXPECT_TRUE(TmRegistry.get<Tb::TmDofIndicesComponent>(m).velocityDofs.empty())
            << Tb::Scene::describe(m);
    EXPECT_NE(TmRegistry.get<Tb::RbdynComponent>(good).model, nullptr);
    EXPECT_EQ(TmRegistry.get<Tb::TmDofIndicesComponent>(goodRoot).velocityDofs, range(0, 6));
    const std::string line = "[warning] RBDynSystem: character " + Tb::Scene::describe(character) +
                             " " + GetParam().reason;
    const std::size_t at = records().find(line);
    EXPECT_NE(at, std::string::npos) << records();
    EXPECT_NE(records().find(GetParam().detail, at), std::string::npos) << records();

    // Nothing is taken from a sample or written into it for the character.
    Tb::TmSimulationSample sample;
    for (const entity m : markers) sample.transforms[m];
    sample.transforms[goodRoot];
    (void)Tb::Sampler::insert(TmRegistry.get<Tb::TmSimulationBufferComponent>(solver),
                              std::move(sample), 0);
    Tb::RBDynSystem::update(solver, 0);
    Tb::RBDynSystem::fetch(solver, 0);
    EXPECT_FALSE(sampleAt(0).coms.contains(character));
    EXPECT_TRUE(sampleAt(0).coms.contains(good));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SpoiltCharacter,
    ::testing::Values(
        SpoiltCase{"two_roots", Fault::kTwoRoots, "has no single root marker", ""},
        SpoiltCase{"a_marker_under_one_of_another_character", Fault::kMarkerOfAnotherCharacter,
                   "has the marker", "outside the tree of its root"},
        SpoiltCase{"bodies_not_built", Fault::kNoMass, "has no mass", "its bodies are not built"},
        SpoiltCase{"a_negative_mass", Fault::kNegativeMass, "has the marker",
                   "the model refuses: Multibody link 4: mass -1 is not a finite mass"}),
    [](const ::testing::TestParamInfo<SpoiltCase>& info) { return std::string(info.param.name); });

TEST_F(MultibodyCharacter, ASampleWithoutAMarkerLeavesTheCharacterOutOfTheFrame) {
    ASSERT_EQ(Tb::RBDynSystem::reset(solver), TmStatus::kSuccess) << records();
    Eigen::VectorXd q;
    Eigen::VectorXd v;
    randomState(q, v);
    writeSample(q, v, 0);
    auto& sample = TmRegistry.get<Tb::TmSimulationBufferComponent>(solver).samples[0];
    sample.transforms.erase(markers[7]);
    Tb::RBDynSystem::update(solver, 0);
    Tb::RBDynSystem::fetch(solver, 0);
    EXPECT_EQ(TmRegistry.get<Tb::RbdynConfigurationComponent>(character).frame, -1);
    EXPECT_FALSE(sampleAt(0).coms.contains(character));
}

}  // namespace
