#include "simulation/mass/solids.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Tumbra::Mass {

namespace {

void require(bool valid, const char* solid, const char* what, const char* range, double value) {
    if (!valid)
        throw std::invalid_argument(std::string("Mass: a ") + solid + "'s " + what +
                                    " must be a finite number " + range + ", not " +
                                    std::to_string(value));
}

void requireSize(double value, const char* solid, const char* what) {
    require(std::isfinite(value) && value > 0.0, solid, what, "above 0", value);
}

MassProperties diagonal(double volume, const Math::Vector3d& moments) {
    MassProperties solid;
    solid.mass = volume;
    for (int axis = 0; axis != 3; ++axis) solid.inertia[axis][axis] = moments[axis];
    return solid;
}

double sphereVolume(double r) {
    return 4.0 / 3.0 * std::numbers::pi * r * r * r;
}

}  // namespace

MassProperties sphere(double radius) {
    requireSize(radius, "sphere", "radius");
    const double volume = sphereVolume(radius);
    return diagonal(volume, Math::Vector3d(0.4 * volume * radius * radius));
}

MassProperties box(const Math::Vector3d& halfExtents) {
    for (int axis = 0; axis != 3; ++axis) requireSize(halfExtents[axis], "box", "half extent");
    const Math::Vector3d squared = halfExtents * halfExtents;
    const double volume = 8.0 * halfExtents.x * halfExtents.y * halfExtents.z;
    return diagonal(volume, volume / 3.0 *
                                Math::Vector3d(squared.y + squared.z, squared.x + squared.z,
                                               squared.x + squared.y));
}

MassProperties capsuleX(double radius, double halfHeight) {
    requireSize(radius, "capsule", "radius");
    require(std::isfinite(halfHeight) && halfHeight >= 0.0, "capsule", "half height",
            "of at least 0", halfHeight);
    const double r = radius, h = halfHeight;
    const double cylinder = std::numbers::pi * r * r * 2.0 * h;
    const double spheres = sphereVolume(r);
    const double axial = cylinder * r * r / 2.0 + 0.4 * spheres * r * r;
    const double across =
        cylinder * (h * h / 3.0 + r * r / 4.0) + spheres * (0.4 * r * r + 0.75 * h * r + h * h);
    return diagonal(cylinder + spheres, Math::Vector3d(axial, across, across));
}

}  // namespace Tumbra::Mass
