#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>

// Spatial (six-dimensional) algebra in world axes. A motion vector is
// (angular velocity; linear velocity of the point at the reference origin),
// a force vector (moment about the reference origin; force). Every spatial
// quantity of one evaluation shares one reference origin.
namespace Tumbra::Multibody {

using Vector6d = Eigen::Matrix<double, 6, 1>;

/// [v]× w = v × w as a matrix.
inline Eigen::Matrix3d skew(const Eigen::Vector3d& v) {
    Eigen::Matrix3d m;
    m << 0.0, -v.z(), v.y(), v.z(), 0.0, -v.x(), -v.y(), v.x(), 0.0;
    return m;
}

/// v ×m m: the rate of change of the motion vector m carried by a body of
/// spatial velocity v.
inline Vector6d crossMotion(const Vector6d& v, const Vector6d& m) {
    const Eigen::Vector3d w = v.head<3>();
    Vector6d out;
    out.head<3>() = w.cross(m.head<3>());
    out.tail<3>() = w.cross(m.tail<3>()) + v.tail<3>().cross(m.head<3>());
    return out;
}

/// v ×* f: the rate of change of the force vector f carried by a body of
/// spatial velocity v.
inline Vector6d crossForce(const Vector6d& v, const Vector6d& f) {
    const Eigen::Vector3d w = v.head<3>();
    Vector6d out;
    out.head<3>() = w.cross(f.head<3>()) + v.tail<3>().cross(f.tail<3>());
    out.tail<3>() = w.cross(f.tail<3>());
    return out;
}

/// The linear velocity, at a point r from the reference origin, of a body of
/// spatial velocity v.
inline Eigen::Vector3d velocityAt(const Vector6d& v, const Eigen::Vector3d& r) {
    return v.tail<3>() + v.head<3>().cross(r);
}

/// The inertia of a rigid body (or a set of them) about the reference origin,
/// in world axes: ten numbers instead of a dense 6 x 6 matrix.
struct SpatialInertia {
    double mass = 0.0;                                 ///< mass units
    Eigen::Vector3d moment = Eigen::Vector3d::Zero();  ///< mass × centre of mass, mass × length
    Eigen::Matrix3d rotational = Eigen::Matrix3d::Zero();  ///< about the origin, mass × length²

    /// A body of mass m, centre of mass c (from the origin) and inertia
    /// about its centre of mass ic (world axes).
    static SpatialInertia fromBody(double m, const Eigen::Vector3d& c, const Eigen::Matrix3d& ic) {
        SpatialInertia out;
        out.mass = m;
        out.moment = m * c;
        out.rotational =
            ic + m * (c.squaredNorm() * Eigen::Matrix3d::Identity() - c * c.transpose());
        return out;
    }

    /// The momentum (angular about the origin; linear) of the body moving at v.
    Vector6d operator*(const Vector6d& v) const {
        const Eigen::Vector3d w = v.head<3>();
        const Eigen::Vector3d u = v.tail<3>();
        Vector6d out;
        out.head<3>() = rotational * w + moment.cross(u);
        out.tail<3>() = mass * u - moment.cross(w);
        return out;
    }

    SpatialInertia& operator+=(const SpatialInertia& other) {
        mass += other.mass;
        moment += other.moment;
        rotational += other.rotational;
        return *this;
    }
};

}  // namespace Tumbra::Multibody
