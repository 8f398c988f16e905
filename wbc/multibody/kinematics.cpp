#include "wbc/multibody/kinematics.h"

#include <stdexcept>

#include "wbc/multibody/argument_checks.h"

namespace Tumbra::Multibody {
namespace {

// The rotation of the quaternion stored (x, y, z, w) at q, normalised.
Eigen::Matrix3d quaternionAt(const double* q) {
    const Eigen::Map<const Eigen::Quaterniond> quaternion(q);
    const double norm = quaternion.norm();
    if (!(norm > 0.0))
        throw std::invalid_argument("Multibody: a quaternion of the configuration is zero");
    return Eigen::Quaterniond(quaternion.coeffs() / norm).toRotationMatrix();
}

// The subspace columns of a link that rotates about the world axes of
// `axes`: (axis; r × axis) for a link origin r from the reference origin.
template <typename Axes>
void angularColumns(const Axes& axes, const Eigen::Vector3d& r,
                    Eigen::Ref<Eigen::Matrix<double, 6, Eigen::Dynamic>> columns) {
    for (Eigen::Index k = 0; k < axes.cols(); ++k) {
        columns.col(k).head<3>() = axes.col(k);
        columns.col(k).tail<3>() = r.cross(axes.col(k));
    }
}

void placeLink(const Model::Link& link, const double* q, const Eigen::Matrix3d& parentRotation,
               const Eigen::Vector3d& parentPosition, Eigen::Matrix3d& rotation,
               Eigen::Vector3d& position) {
    const LinkSettings& s = link.settings;
    const Eigen::Matrix3d frame = parentRotation * link.placement;
    position = parentPosition + parentRotation * s.placementTranslation;
    switch (s.joint) {
    case JointType::kFree:
        rotation = frame * quaternionAt(q + 3);
        position += frame * Eigen::Map<const Eigen::Vector3d>(q);
        break;
    case JointType::kSpherical:
        rotation = frame * quaternionAt(q);
        break;
    case JointType::kRevolute:
        rotation = frame * Eigen::AngleAxisd(q[0], s.axis).toRotationMatrix();
        break;
    case JointType::kPrismatic:
        rotation = frame;
        position += frame * (s.axis * q[0]);
        break;
    case JointType::kFixed:
        rotation = frame;
        break;
    }
}

void fillSubspace(const Model::Link& link, const Eigen::Matrix3d& rotation,
                  const Eigen::Vector3d& r, Eigen::Matrix<double, 6, Eigen::Dynamic>& subspace) {
    auto columns = subspace.middleCols(link.velocityIndex, link.velocities);
    switch (link.settings.joint) {
    case JointType::kFree:
        // Linear velocity of the origin first, then angular, both in link axes.
        columns.leftCols<3>().topRows<3>().setZero();
        columns.leftCols<3>().bottomRows<3>() = rotation;
        angularColumns(rotation, r, columns.rightCols<3>());
        break;
    case JointType::kSpherical:
        angularColumns(rotation, r, columns);
        break;
    case JointType::kRevolute:
        angularColumns(rotation * link.settings.axis, r, columns);
        break;
    case JointType::kPrismatic:
        columns.topRows<3>().setZero();
        columns.bottomRows<3>() = rotation * link.settings.axis;
        break;
    case JointType::kFixed:
        break;
    }
}

}  // namespace

void forwardKinematics(const Model& model, const Eigen::Ref<const Eigen::VectorXd>& q, Data& data) {
    Checks::belongs(model, data);
    Checks::size("the configuration", q.size(), model.positionCount());
    const int n = model.linkCount();
    for (int i = 0; i < n; ++i) {
        const Model::Link& link = model.link(i);
        const int parent = link.settings.parent;
        const auto ui = static_cast<std::size_t>(i);
        placeLink(link, q.data() + link.positionIndex,
                  parent < 0 ? Eigen::Matrix3d::Identity()
                             : data.rotation[static_cast<std::size_t>(parent)],
                  parent < 0 ? Eigen::Vector3d::Zero()
                             : data.position[static_cast<std::size_t>(parent)],
                  data.rotation[ui], data.position[ui]);
    }
    data.origin = n > 0 ? data.position[0] : Eigen::Vector3d::Zero();
    data.total = SpatialInertia();
    for (int i = 0; i < n; ++i) {
        const Model::Link& link = model.link(i);
        const auto ui = static_cast<std::size_t>(i);
        const Eigen::Matrix3d& rotation = data.rotation[ui];
        const Eigen::Vector3d r = data.position[ui] - data.origin;
        fillSubspace(link, rotation, r, data.motionSubspace);
        data.inertia[ui] =
            SpatialInertia::fromBody(link.settings.mass, r + rotation * link.settings.centreOfMass,
                                     rotation * link.settings.inertia * rotation.transpose());
        data.composite[ui] = data.inertia[ui];
    }
    for (int i = n - 1; i >= 0; --i) {
        const int parent = model.link(i).settings.parent;
        const SpatialInertia& composite = data.composite[static_cast<std::size_t>(i)];
        if (parent >= 0)
            data.composite[static_cast<std::size_t>(parent)] += composite;
        else
            data.total += composite;
    }
}

void forwardVelocity(const Model& model, const Eigen::Ref<const Eigen::VectorXd>& v, Data& data) {
    Checks::belongs(model, data);
    Checks::size("the velocity", v.size(), model.velocityCount());
    for (int i = 0; i < model.linkCount(); ++i) {
        const Model::Link& link = model.link(i);
        const int parent = link.settings.parent;
        const auto ui = static_cast<std::size_t>(i);
        const Vector6d parentVelocity =
            parent < 0 ? Vector6d::Zero() : data.velocity[static_cast<std::size_t>(parent)];
        const Vector6d parentAcceleration =
            parent < 0 ? Vector6d::Zero() : data.biasAcceleration[static_cast<std::size_t>(parent)];
        if (link.velocities == 0) {
            data.velocity[ui] = parentVelocity;
            data.biasAcceleration[ui] = parentAcceleration;
            continue;
        }
        // The joint's subspace is fixed in the link: d/dt (S qd) = v ×m (S qd),
        // and v may be the parent's since (S qd) ×m (S qd) = 0.
        const Vector6d joint = data.motionSubspace.middleCols(link.velocityIndex, link.velocities) *
                               v.segment(link.velocityIndex, link.velocities);
        data.velocity[ui] = parentVelocity + joint;
        data.biasAcceleration[ui] = parentAcceleration + crossMotion(parentVelocity, joint);
    }
}

Eigen::Vector3d pointPosition(const Data& data, int link, const Eigen::Vector3d& point) {
    const std::size_t ui = Checks::link(link, static_cast<int>(data.position.size()));
    return data.position[ui] + data.rotation[ui] * point;
}

Vector6d linkVelocity(const Data& data, int link) {
    const std::size_t ui = Checks::link(link, static_cast<int>(data.position.size()));
    const Vector6d& v = data.velocity[ui];
    Vector6d out;
    out << v.head<3>(), velocityAt(v, data.position[ui] - data.origin);
    return out;
}

Eigen::Vector3d pointVelocity(const Data& data, int link, const Eigen::Vector3d& point) {
    const Eigen::Vector3d r = pointPosition(data, link, point) - data.origin;
    return velocityAt(data.velocity[static_cast<std::size_t>(link)], r);
}

}  // namespace Tumbra::Multibody
