#pragma once

#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

// What the control program of one substep asks of a multibody model: tasks
// that track targets, the contacts it may push on, and its limits. Each task
// turns its tracking error into a wanted acceleration a* = Kp e + Kd de/dt
// (plus a feed-forward acceleration), and the program minimises the
// weighted squared difference between a* and the acceleration it makes.
namespace Tumbra::Control {

/// Gains and weights per world axis (x, y, z).
struct Gains {
    Eigen::Vector3d stiffness = Eigen::Vector3d::Constant(20.0);  ///< Kp, 1/s²
    Eigen::Vector3d damping = Eigen::Vector3d::Constant(8.0);     ///< Kd, 1/s
    Eigen::Vector3d weight = Eigen::Vector3d::Ones();             ///< >= 0, 0 ignores the axis
};

/// Tracks a point of a link to a target position and the link to a target
/// orientation (an end effector).
struct PoseTask {
    int link = 0;
    Eigen::Vector3d point = Eigen::Vector3d::Zero();           ///< in the link frame, length units
    Eigen::Vector3d targetPosition = Eigen::Vector3d::Zero();  ///< world, length units
    Eigen::Vector3d targetVelocity = Eigen::Vector3d::Zero();  ///< world, length/s
    Eigen::Quaterniond targetRotation = Eigen::Quaterniond::Identity();  ///< link in the world
    Eigen::Vector3d targetAngularVelocity = Eigen::Vector3d::Zero();     ///< world, rad/s
    Gains linear;   ///< of the point's position, length/s² per length of error
    Gains angular;  ///< of the link's orientation, rad/s² per rad of error
};

/// Tracks the model's centre of mass.
struct ComTask {
    Eigen::Vector3d targetPosition = Eigen::Vector3d::Zero();  ///< world, length units
    Eigen::Vector3d targetVelocity = Eigen::Vector3d::Zero();  ///< world, length/s
    Gains gains{Eigen::Vector3d::Constant(20.0), Eigen::Vector3d::Constant(8.0),
                Eigen::Vector3d::Zero()};  ///< weight zero: no centre-of-mass task
};

/// Tracks every joint to a target configuration (a posture).
struct PostureTask {
    /// Target configuration (positionCount entries); empty for no posture task.
    Eigen::VectorXd configuration;
    /// Target velocity (velocityCount entries); empty for zero.
    Eigen::VectorXd velocity;
    double stiffness = 10.0;  ///< Kp, 1/s²
    double damping = 10.0;    ///< Kd, 1/s
    /// Per velocity entry, >= 0 (velocityCount entries); empty for 1 everywhere.
    Eigen::VectorXd weight;
};

/// A point of a link held where it touches the ground: it does not
/// accelerate (drift is pulled back to where the contact began), and the
/// ground pushes on it with a force inside the friction pyramid of its
/// normal.
struct ContactPoint {
    int link = 0;
    Eigen::Vector3d point = Eigen::Vector3d::Zero();  ///< in the link frame, length units
    Eigen::Vector3d normal =
        Eigen::Vector3d::UnitZ();  ///< world, out of the ground; any length but 0
    double friction = 0.8;         ///< Coulomb coefficient, >= 0
    bool operator==(const ContactPoint&) const = default;
};

/// The settings of the program itself.
struct ControlSettings {
    /// Joint force limit per velocity entry (N m or N), applied both ways; a
    /// negative one is no limit. Entries of free joints, which no actuator
    /// drives, are ignored. Empty for no limit anywhere.
    Eigen::VectorXd torqueLimit;
    /// The pull back of a contact link to its pose at the start of the
    /// contact: Kp (1/s²) and Kd (1/s).
    double contactStiffness = 400.0;
    double contactDamping = 40.0;
    /// Weights of the squared joint accelerations and of the squared
    /// force coefficients (ControlProgram), which make the program strictly
    /// convex; both relative to the largest curvature of the tasks (at
    /// least 1).
    double accelerationRegularisation = 1e-9;
    double forceRegularisation = 1e-6;
    /// Active-set changes per solve, >= 0.
    int maxIterations = 100;
    /// The solver's tolerance of a violated constraint (Qp::Problem), >= 0.
    double tolerance = 1e-6;
};

/// Everything one substep of control reads.
struct ControlProblem {
    std::vector<PoseTask> poses;
    ComTask com;
    PostureTask posture;
    std::vector<ContactPoint> contacts;
    ControlSettings settings;
};

}  // namespace Tumbra::Control
