#include "wbc/multibody/integration.h"

#include <cmath>

#include "wbc/multibody/argument_checks.h"

namespace Tumbra::Multibody {
namespace {

// Below this angle (rad) the series replace the closed forms.
constexpr double kSmallAngle = 1e-4;

// exp(phi) for a rotation vector phi (rad).
Eigen::Quaterniond exponential(const Eigen::Vector3d& phi) {
    const double angle = phi.norm();
    const double scale =
        angle < kSmallAngle ? 0.5 - angle * angle / 48.0 : std::sin(0.5 * angle) / angle;
    const Eigen::Vector3d xyz = scale * phi;
    return Eigen::Quaterniond(std::cos(0.5 * angle), xyz.x(), xyz.y(), xyz.z());
}

// The translation of the screw motion exp(phi, u) in the moving axes:
// (I + (1 - cos t)/t² [phi]× + (t - sin t)/t³ [phi]×²) u, t = |phi|.
Eigen::Vector3d screwTranslation(const Eigen::Vector3d& phi, const Eigen::Vector3d& u) {
    const double t = phi.norm();
    const double t2 = t * t;
    const double a = t < kSmallAngle ? 0.5 - t2 / 24.0 : (1.0 - std::cos(t)) / t2;
    const double b = t < kSmallAngle ? 1.0 / 6.0 - t2 / 120.0 : (t - std::sin(t)) / (t2 * t);
    const Eigen::Vector3d cross = phi.cross(u);
    return u + a * cross + b * phi.cross(cross);
}

// The inverse of the matrix of screwTranslation:
// I - ½ [phi]× + (1 - t sin t / (2 (1 - cos t))) / t² [phi]×².
Eigen::Vector3d screwTranslationInverse(const Eigen::Vector3d& phi, const Eigen::Vector3d& w) {
    const double t = phi.norm();
    const double t2 = t * t;
    const double b = t < kSmallAngle ? 1.0 / 12.0 + t2 / 720.0
                                     : (1.0 - t * std::sin(t) / (2.0 * (1.0 - std::cos(t)))) / t2;
    const Eigen::Vector3d cross = phi.cross(w);
    return w - 0.5 * cross + b * phi.cross(cross);
}

// The quaternion stored (x, y, z, w) at q.
Eigen::Quaterniond quaternionAt(const Eigen::Ref<const Eigen::VectorXd>& q, int p) {
    return Eigen::Quaterniond(Eigen::Map<const Eigen::Quaterniond>(q.data() + p)).normalized();
}

// Turns the quaternion stored (x, y, z, w) at q by exp(phi) in its own axes.
void turn(const double* q, const Eigen::Vector3d& phi, double* out) {
    const Eigen::Quaterniond turned =
        (Eigen::Quaterniond(Eigen::Map<const Eigen::Quaterniond>(q)) * exponential(phi))
            .normalized();
    Eigen::Map<Eigen::Quaterniond> target(out);
    target = turned;
}

}  // namespace

void integrate(const Model& model, const Eigen::Ref<const Eigen::VectorXd>& q,
               const Eigen::Ref<const Eigen::VectorXd>& v, double dt,
               Eigen::Ref<Eigen::VectorXd> out) {
    Checks::size("the configuration", q.size(), model.positionCount());
    Checks::size("the velocity", v.size(), model.velocityCount());
    Checks::size("the integrated configuration", out.size(), model.positionCount());
    for (int i = 0; i < model.linkCount(); ++i) {
        const Model::Link& link = model.link(i);
        const int p = link.positionIndex;
        const int u = link.velocityIndex;
        switch (link.settings.joint) {
        case JointType::kFree: {
            const Eigen::Quaterniond rotation(
                Eigen::Map<const Eigen::Quaterniond>(q.data() + p + 3));
            const Eigen::Vector3d phi = v.segment<3>(u + 3) * dt;
            out.segment<3>(p) = q.segment<3>(p) +
                                rotation.normalized() * screwTranslation(phi, v.segment<3>(u) * dt);
            turn(q.data() + p + 3, phi, out.data() + p + 3);
            break;
        }
        case JointType::kSpherical:
            turn(q.data() + p, v.segment<3>(u) * dt, out.data() + p);
            break;
        case JointType::kRevolute:
        case JointType::kPrismatic:
            out[p] = q[p] + v[u] * dt;
            break;
        case JointType::kFixed:
            break;
        }
    }
}

Eigen::Vector3d rotationVector(const Eigen::Quaterniond& rotation) {
    Eigen::Quaterniond r = rotation.normalized();
    if (r.w() < 0.0) r.coeffs() = -r.coeffs();
    const double sine = r.vec().norm();
    const double angle = 2.0 * std::atan2(sine, r.w());
    // angle / sin(angle / 2), by its series where both vanish.
    const double scale = sine < kSmallAngle ? 2.0 + angle * angle / 12.0 : angle / sine;
    return scale * r.vec();
}

void difference(const Model& model, const Eigen::Ref<const Eigen::VectorXd>& q0,
                const Eigen::Ref<const Eigen::VectorXd>& q1, Eigen::Ref<Eigen::VectorXd> out) {
    Checks::size("the first configuration", q0.size(), model.positionCount());
    Checks::size("the second configuration", q1.size(), model.positionCount());
    Checks::size("the difference", out.size(), model.velocityCount());
    for (int i = 0; i < model.linkCount(); ++i) {
        const Model::Link& link = model.link(i);
        const int p = link.positionIndex;
        const int u = link.velocityIndex;
        switch (link.settings.joint) {
        case JointType::kFree: {
            const Eigen::Quaterniond from = quaternionAt(q0, p + 3);
            const Eigen::Vector3d phi = rotationVector(from.conjugate() * quaternionAt(q1, p + 3));
            out.segment<3>(u + 3) = phi;
            out.segment<3>(u) = screwTranslationInverse(
                phi, from.conjugate() * (q1.segment<3>(p) - q0.segment<3>(p)));
            break;
        }
        case JointType::kSpherical:
            out.segment<3>(u) =
                rotationVector(quaternionAt(q0, p).conjugate() * quaternionAt(q1, p));
            break;
        case JointType::kRevolute:
        case JointType::kPrismatic:
            out[u] = q1[p] - q0[p];
            break;
        case JointType::kFixed:
            break;
        }
    }
}

}  // namespace Tumbra::Multibody
