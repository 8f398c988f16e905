#include "wbc/system/sample_configuration.h"

#include <vector>

#include "wbc/multibody/kinematics.h"
#include "wbc/system/character_model.h"
#include "wbc/system/eigen_conversions.h"

namespace Tumbra::SampleConfiguration {

namespace {

using EigenConversions::toEigen;

/// A link's frame in the world and its angular velocity and origin's
/// velocity, world axes.
struct LinkMotion {
    Eigen::Isometry3d frame;
    Eigen::Vector3d angular;
    Eigen::Vector3d linear;
};

void writeQuaternion(const Eigen::Matrix3d& rotation, Eigen::VectorXd& q, int at) {
    q.segment<4>(at) = Eigen::Quaterniond(rotation).normalized().coeffs();  // (x, y, z, w)
}

}  // namespace

bool read(const Multibody::Model& model, const RbdynGraphComponent& graph,
          const TmBufferSample& sample, double scale, Eigen::VectorXd& q, Eigen::VectorXd& v) {
    std::vector<LinkMotion> links;
    links.reserve(graph.markers.size());
    for (int link = 0; link < model.linkCount(); ++link) {
        const auto found = sample.transforms.find(graph.markers[static_cast<std::size_t>(link)]);
        if (found == sample.transforms.end()) return false;
        const TmTransformComponent& t = found->second;
        const Eigen::Isometry3d frame =
            EigenConversions::poseOf(t.matrix, scale) * CharacterModel::linkInBody(graph, link);
        const Eigen::Vector3d com = frame * model.link(link).settings.centreOfMass;
        const Eigen::Vector3d angular = toEigen(t.angularVelocity);
        // The sample holds the velocity of the body's centre of mass.
        links.push_back(
            {frame, angular, toEigen(t.linearVelocity) + angular.cross(frame.translation() - com)});
    }

    q.resize(model.positionCount());
    v.resize(model.velocityCount());
    for (int index = 0; index < model.linkCount(); ++index) {
        const Multibody::Model::Link& link = model.link(index);
        const LinkMotion& self = links[static_cast<std::size_t>(index)];
        const Eigen::Matrix3d axes = self.frame.linear();
        if (link.settings.joint == Multibody::JointType::kFree) {
            // The root's joint frame is the world's.
            q.segment<3>(link.positionIndex) = self.frame.translation();
            writeQuaternion(axes, q, link.positionIndex + 3);
            v.segment<3>(link.velocityIndex) = axes.transpose() * self.linear;
            v.segment<3>(link.velocityIndex + 3) = axes.transpose() * self.angular;
        } else {
            const LinkMotion& parent = links[static_cast<std::size_t>(link.settings.parent)];
            const Eigen::Matrix3d joint = parent.frame.linear() * link.placement;
            writeQuaternion(joint.transpose() * axes, q, link.positionIndex);
            v.segment<3>(link.velocityIndex) = axes.transpose() * (self.angular - parent.angular);
        }
    }
    return true;
}

void write(const Multibody::Model& model, const RbdynGraphComponent& graph,
           const Multibody::Data& data, double scale, TmBufferSample& sample) {
    for (int link = 0; link < model.linkCount(); ++link) {
        const auto at = static_cast<std::size_t>(link);
        Eigen::Isometry3d frame = Eigen::Isometry3d::Identity();
        frame.linear() = data.rotation[at];
        frame.translation() = data.position[at];
        TmTransformComponent& t = sample.transforms[graph.markers[at]];
        t.matrix = EigenConversions::matrixOf(
            frame * CharacterModel::linkInBody(graph, link).inverse(), scale);
        t.linearVelocity = EigenConversions::toMath(
            Multibody::pointVelocity(data, link, model.link(link).settings.centreOfMass));
        t.angularVelocity = EigenConversions::toMath(
            Eigen::Vector3d(Multibody::linkVelocity(data, link).head<3>()));
    }
}

}  // namespace Tumbra::SampleConfiguration
