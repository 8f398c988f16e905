#pragma once

#include <algorithm>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "tests/wbc/multibody/test_models.h"
#include "wbc/control/tasks.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/multibody/model.h"

// A 15-link character in metres and kilograms, x forward and z up, standing
// on flat ground (z = 0) on both feet with bent knees: a free pelvis; chest
// and head; arms of upper arm, forearm (revolute elbow) and hand; legs of
// thigh, shin (revolute knee) and foot; every other joint spherical. 40
// velocities; four contact points at the corners of each sole.
namespace ControlTest {

using Tumbra::Multibody::JointType;
using Tumbra::Multibody::LinkSettings;
using Tumbra::Multibody::Model;

struct StandingCharacter {
    Model model;
    Eigen::VectorXd q;  ///< standing, soles on the ground
    int hands[2] = {0, 0};
    int feet[2] = {0, 0};
    std::vector<Tumbra::Control::ContactPoint> contacts;  ///< the sole corners
};

/// An axis-aligned solid box of mass m and half sizes h centred at c in the
/// link frame; revolute joints turn about y.
inline LinkSettings box(int parent, JointType joint, const Eigen::Vector3d& at, double m,
                        const Eigen::Vector3d& h, const Eigen::Vector3d& c) {
    LinkSettings s = MultibodyTest::boxLink(parent, joint, at, m, h, c, Eigen::Vector3d::Zero());
    s.axis = Eigen::Vector3d::UnitY();
    return s;
}

/// The quaternion (x, y, z, w) of a turn about y into q at position p.
inline void pitch(Eigen::VectorXd& q, int p, double angle) {
    const Eigen::Quaterniond turn(Eigen::AngleAxisd(angle, Eigen::Vector3d::UnitY()));
    q.segment<4>(p) = turn.coeffs();
}

inline StandingCharacter standingCharacter() {
    StandingCharacter out;
    Model& m = out.model;
    m.setGravity({0.0, 0.0, -9.81});
    const int pelvis =
        m.addLink(box(-1, JointType::kFree, {0, 0, 0}, 11.0, {0.12, 0.15, 0.1}, {0, 0, 0}));
    const int chest = m.addLink(
        box(pelvis, JointType::kSpherical, {0, 0, 0.1}, 16.0, {0.1, 0.17, 0.2}, {0, 0, 0.2}));
    m.addLink(box(chest, JointType::kSpherical, {0, 0, 0.45}, 5.0, {0.1, 0.1, 0.12}, {0, 0, 0.12}));
    std::vector<int> hips, knees, ankles;
    for (int side = 0; side < 2; ++side) {
        const double y = side == 0 ? -1.0 : 1.0;
        const int upper = m.addLink(box(chest, JointType::kSpherical, {0, y * 0.22, 0.38}, 2.2,
                                        {0.05, 0.05, 0.14}, {0, 0, -0.14}));
        const int fore = m.addLink(box(upper, JointType::kRevolute, {0, 0, -0.29}, 1.3,
                                       {0.04, 0.04, 0.13}, {0, 0, -0.13}));
        out.hands[side] = m.addLink(box(fore, JointType::kSpherical, {0, 0, -0.26}, 0.5,
                                        {0.03, 0.05, 0.08}, {0, 0, -0.06}));
    }
    for (int side = 0; side < 2; ++side) {
        const double y = side == 0 ? -1.0 : 1.0;
        const int thigh = m.addLink(box(pelvis, JointType::kSpherical, {0, y * 0.1, -0.08}, 8.0,
                                        {0.07, 0.07, 0.21}, {0, 0, -0.21}));
        const int shin = m.addLink(
            box(thigh, JointType::kRevolute, {0, 0, -0.43}, 3.5, {0.05, 0.05, 0.2}, {0, 0, -0.2}));
        out.feet[side] = m.addLink(box(shin, JointType::kSpherical, {0, 0, -0.42}, 1.1,
                                       {0.12, 0.05, 0.03}, {0.04, 0, -0.03}));
        hips.push_back(thigh);
        knees.push_back(shin);
        ankles.push_back(out.feet[side]);
    }
    // Knees bent forward by 0.5 rad, the feet flat.
    out.q = m.neutralConfiguration();
    for (int side = 0; side < 2; ++side) {
        pitch(out.q, m.link(hips[side]).positionIndex, -0.25);
        out.q[m.link(knees[side]).positionIndex] = 0.5;
        pitch(out.q, m.link(ankles[side]).positionIndex, -0.25);
        for (const double x : {-0.08, 0.16})
            for (const double y : {-0.05, 0.05})
                out.contacts.push_back({out.feet[side], {x, y, -0.06}});
    }
    // The soles down to the ground.
    Tumbra::Multibody::Data data(m);
    Tumbra::Multibody::forwardKinematics(m, out.q, data);
    double lowest = 1e9;
    for (const auto& c : out.contacts)
        lowest = std::min(lowest, Tumbra::Multibody::pointPosition(data, c.link, c.point).z());
    out.q[2] -= lowest;
    return out;
}

}  // namespace ControlTest
