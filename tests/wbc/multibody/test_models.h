#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "wbc/multibody/model.h"

// Models of the multibody tests and benchmarks, in metres and kilograms, with
// random (seeded) configurations and velocities.
namespace MultibodyTest {

using Tumbra::Multibody::JointType;
using Tumbra::Multibody::LinkSettings;
using Tumbra::Multibody::Model;

/// A model with the link and a point on it whose Jacobian is compared.
struct TestModel {
    Model model;
    int foot = 0;
    Eigen::Vector3d footPoint = Eigen::Vector3d::Zero();  ///< in the foot's frame
};

/// A model of a parameterised test, printed by its name.
struct ModelCase {
    const char* name;
    TestModel (*make)();
};
inline void PrintTo(const ModelCase& c, std::ostream* out) {
    *out << c.name;
}

/// max |ours - reference| over max |reference| (at least `floor`).
inline double relativeError(const Eigen::MatrixXd& ours, const Eigen::MatrixXd& reference,
                            double floor = 0.0) {
    return (ours - reference).cwiseAbs().maxCoeff() /
           std::max(reference.cwiseAbs().maxCoeff(), floor);
}

/// Gravity off the axes, so that a swapped or mirrored component shows.
inline Eigen::Vector3d testGravity() {
    return {0.4, -0.3, -9.81};
}

/// A unit quaternion from a rotation vector (rad).
inline Eigen::Quaterniond rotationOf(const Eigen::Vector3d& phi) {
    const double angle = phi.norm();
    return angle > 0.0 ? Eigen::Quaterniond(Eigen::AngleAxisd(angle, phi / angle))
                       : Eigen::Quaterniond::Identity();
}

/// A solid box of mass m and half sizes h, its axes turned by phi in the link
/// frame so that the inertia is not diagonal, its centre at c.
inline LinkSettings boxLink(int parent, JointType joint, const Eigen::Vector3d& at, double m,
                            const Eigen::Vector3d& h, const Eigen::Vector3d& c,
                            const Eigen::Vector3d& phi) {
    LinkSettings s;
    s.parent = parent;
    s.joint = joint;
    s.placementTranslation = at;
    s.placementRotation = rotationOf(0.3 * phi.reverse());
    s.mass = m;
    s.centreOfMass = c;
    const Eigen::Vector3d d = h.cwiseProduct(h);
    const Eigen::Matrix3d box =
        Eigen::Vector3d(d.y() + d.z(), d.x() + d.z(), d.x() + d.y()).asDiagonal() * (m / 3.0);
    const Eigen::Matrix3d turn = rotationOf(phi).toRotationMatrix();
    s.inertia = turn * box * turn.transpose();
    return s;
}

/// 15 links under a free pelvis: chest and head, arms of upper arm, forearm
/// (revolute elbow) and hand, legs of thigh, shin (revolute knee) and foot;
/// every other joint spherical. 40 velocities.
inline TestModel character() {
    TestModel out;
    Model& m = out.model;
    m.setGravity(testGravity());
    const auto add = [&m](int parent, JointType joint, Eigen::Vector3d at, double mass,
                          Eigen::Vector3d half, Eigen::Vector3d phi) {
        return m.addLink(boxLink(parent, joint, at, mass, half,
                                 Eigen::Vector3d(0.01, -0.02, -0.5 * half.z()), phi));
    };
    const int pelvis =
        add(-1, JointType::kFree, {0.0, 0.0, 1.0}, 11.0, {0.15, 0.1, 0.1}, {0.1, 0.0, 0.05});
    const int chest = add(pelvis, JointType::kSpherical, {0.0, 0.0, 0.2}, 16.0, {0.17, 0.1, 0.2},
                          {0.0, 0.1, 0.0});
    add(chest, JointType::kSpherical, {0.0, 0.01, 0.45}, 5.0, {0.1, 0.1, 0.12}, {0.2, 0.0, 0.1});
    for (const double side : {1.0, -1.0}) {
        const int upper = add(chest, JointType::kSpherical, {side * 0.2, 0.0, 0.35}, 2.2,
                              {0.05, 0.05, 0.14}, {side * 0.1, 0.2, 0.0});
        LinkSettings elbow = boxLink(upper, JointType::kRevolute, {0.0, 0.02, -0.29}, 1.3,
                                     {0.04, 0.04, 0.13}, {0.0, 0.0, -0.12}, {0.0, 0.1, side * 0.3});
        elbow.axis = {1.0, 0.2 * side, 0.0};
        const int fore = m.addLink(elbow);
        add(fore, JointType::kSpherical, {0.0, 0.0, -0.26}, 0.5, {0.03, 0.05, 0.08},
            {0.3, 0.0, 0.0});
    }
    for (const double side : {1.0, -1.0}) {
        const int thigh = add(pelvis, JointType::kSpherical, {side * 0.1, 0.0, -0.08}, 8.0,
                              {0.07, 0.07, 0.21}, {0.0, side * 0.1, 0.1});
        LinkSettings knee = boxLink(thigh, JointType::kRevolute, {0.0, -0.01, -0.43}, 3.5,
                                    {0.05, 0.05, 0.2}, {0.0, 0.01, -0.2}, {0.1, 0.0, 0.2});
        knee.axis = {1.0, 0.0, 0.1 * side};
        const int shin = m.addLink(knee);
        out.foot = add(shin, JointType::kSpherical, {0.0, 0.0, -0.42}, 1.1, {0.05, 0.12, 0.03},
                       {0.0, 0.2, side * 0.1});
    }
    out.footPoint = {0.04, 0.15, -0.05};
    return out;
}

/// Three links under the world: a revolute base, a link welded to it, a
/// prismatic slider at its end. 2 velocities.
inline TestModel chain() {
    TestModel out;
    Model& m = out.model;
    m.setGravity(testGravity());
    LinkSettings base = boxLink(-1, JointType::kRevolute, {0.1, -0.2, 0.3}, 2.0, {0.05, 0.05, 0.3},
                                {0.0, 0.0, 0.3}, {0.2, 0.4, 0.1});
    base.axis = {0.3, 0.1, 1.0};
    const int b = m.addLink(base);
    const int welded = m.addLink(boxLink(b, JointType::kFixed, {0.0, 0.1, 0.6}, 1.5,
                                         {0.2, 0.04, 0.04}, {0.2, 0.0, 0.0}, {0.5, 0.0, 0.3}));
    LinkSettings slider = boxLink(welded, JointType::kPrismatic, {0.4, 0.0, 0.0}, 0.8,
                                  {0.03, 0.1, 0.03}, {0.0, 0.05, 0.0}, {0.0, 0.3, 0.2});
    slider.axis = {0.0, 1.0, 0.2};
    out.foot = m.addLink(slider);
    out.footPoint = {0.02, 0.1, -0.03};
    return out;
}

/// A random unit quaternion stored (x, y, z, w).
inline Eigen::Vector4d randomQuaternion(std::mt19937_64& random) {
    std::normal_distribution<double> normal;
    Eigen::Vector4d q(normal(random), normal(random), normal(random), normal(random));
    return q.normalized();
}

/// Free origins within a metre of (0, 0, 1), random rotations, angles in
/// [-pi, pi], slides in [-0.5, 0.5] m.
inline Eigen::VectorXd randomConfiguration(const Model& model, std::mt19937_64& random) {
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    Eigen::VectorXd q(model.positionCount());
    for (int i = 0; i < model.linkCount(); ++i) {
        const Model::Link& link = model.link(i);
        const int p = link.positionIndex;
        switch (link.settings.joint) {
        case JointType::kFree:
            q.segment<3>(p) = Eigen::Vector3d(unit(random), unit(random), 1.0 + unit(random));
            q.segment<4>(p + 3) = randomQuaternion(random);
            break;
        case JointType::kSpherical:
            q.segment<4>(p) = randomQuaternion(random);
            break;
        case JointType::kRevolute:
            q[p] = M_PI * unit(random);
            break;
        case JointType::kPrismatic:
            q[p] = 0.5 * unit(random);
            break;
        case JointType::kFixed:
            break;
        }
    }
    return q;
}

/// Every velocity in [-2, 2] (rad/s or m/s).
inline Eigen::VectorXd randomVelocity(const Model& model, std::mt19937_64& random) {
    std::uniform_real_distribution<double> speed(-2.0, 2.0);
    Eigen::VectorXd v(model.velocityCount());
    for (Eigen::Index k = 0; k < v.size(); ++k) v[k] = speed(random);
    return v;
}

}  // namespace MultibodyTest
