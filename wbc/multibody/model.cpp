#include "wbc/multibody/model.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include <Eigen/Eigenvalues>

namespace Tumbra::Multibody {
namespace {

[[noreturn]] void refuse(int index, const std::string& what) {
    throw std::invalid_argument("Multibody link " + std::to_string(index) + ": " + what);
}

template <typename T>
std::string print(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void checkInertia(int index, const Eigen::Matrix3d& inertia) {
    const double scale = inertia.cwiseAbs().maxCoeff();
    if (!inertia.allFinite() ||
        (inertia - inertia.transpose()).cwiseAbs().maxCoeff() > 1e-9 * scale)
        refuse(index, "inertia is not finite and symmetric:\n" + print(inertia));
    const double smallest =
        Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d>(inertia, Eigen::EigenvaluesOnly)
            .eigenvalues()
            .minCoeff();
    if (smallest < -1e-12 * scale)
        refuse(index, "inertia has the negative eigenvalue " + print(smallest));
}

}  // namespace

int Model::addLink(const LinkSettings& settings) {
    const int index = linkCount();
    if (settings.parent < -1 || settings.parent >= index)
        refuse(index, "parent " + std::to_string(settings.parent) + " is not an earlier link");
    const bool hasAxis =
        settings.joint == JointType::kRevolute || settings.joint == JointType::kPrismatic;
    if (hasAxis && !(settings.axis.norm() > 0.0 && settings.axis.allFinite()))
        refuse(index, "axis (" + print(settings.axis.transpose()) + ") has no direction");
    if (!(settings.placementRotation.norm() > 0.0) ||
        !settings.placementRotation.coeffs().allFinite())
        refuse(index, "placement rotation (" +
                          print(settings.placementRotation.coeffs().transpose()) +
                          ") is not a rotation");
    if (!settings.placementTranslation.allFinite() || !settings.centreOfMass.allFinite())
        refuse(index, "placement or centre of mass is not finite");
    if (!(settings.mass >= 0.0) || !std::isfinite(settings.mass))
        refuse(index, "mass " + print(settings.mass) + " is not a finite mass >= 0");
    checkInertia(index, settings.inertia);

    Link link;
    link.settings = settings;
    if (hasAxis) link.settings.axis.normalize();
    link.settings.placementRotation.normalize();
    link.placement = link.settings.placementRotation.toRotationMatrix();
    link.positionIndex = mPositionCount;
    link.velocityIndex = mVelocityCount;
    link.velocities = Multibody::velocityCount(settings.joint);
    for (int a = settings.parent; a >= 0; a = mLinks[static_cast<std::size_t>(a)].settings.parent) {
        if (mLinks[static_cast<std::size_t>(a)].velocities > 0) {
            link.movingAncestor = a;
            break;
        }
    }
    mLinks.push_back(link);
    mPositionCount += Multibody::positionCount(settings.joint);
    mVelocityCount += link.velocities;
    return index;
}

Eigen::VectorXd Model::neutralConfiguration() const {
    Eigen::VectorXd q = Eigen::VectorXd::Zero(mPositionCount);
    for (const Link& link : mLinks) {
        // The quaternion's w comes last: (x, y, z, w).
        if (link.settings.joint == JointType::kFree) q[link.positionIndex + 6] = 1.0;
        if (link.settings.joint == JointType::kSpherical) q[link.positionIndex + 3] = 1.0;
    }
    return q;
}

}  // namespace Tumbra::Multibody
