#include "simulation/mass/mass_properties.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/math/rotation.h"

namespace Tumbra::Mass {

namespace {

/// |d|² E - d dᵀ: the inertia of a unit point mass at d about the origin.
Math::Matrix3d pointInertia(const Math::Vector3d& d) {
    Math::Matrix3d m(Math::dot(d, d));
    for (int column = 0; column != 3; ++column)
        for (int row = 0; row != 3; ++row) m[column][row] -= d[row] * d[column];
    return m;
}

MassProperties multiplied(const MassProperties& solid, double factor) {
    return {solid.mass * factor, solid.centerOfMass, solid.inertia * factor};
}

void requirePositive(double value, const char* what) {
    if (!(std::isfinite(value) && value > 0.0))
        throw std::invalid_argument(std::string("Mass: ") + what +
                                    " must be a finite number above 0, not " +
                                    std::to_string(value));
}

}  // namespace

MassProperties transformed(const MassProperties& solid, const Math::Quaterniond& rotation,
                           const Math::Vector3d& translation) {
    const Math::Matrix3d r = Math::toMatrix3(Math::normalize(rotation));
    return {solid.mass, r * solid.centerOfMass + translation,
            r * solid.inertia * Math::transpose(r)};
}

MassProperties scaled(const MassProperties& solid, double s) {
    requirePositive(s, "the scale");
    const double s3 = s * s * s;
    return {solid.mass * s3, solid.centerOfMass * s, solid.inertia * (s3 * s * s)};
}

MassProperties combined(std::span<const MassProperties> solids) {
    MassProperties total;
    Math::Vector3d moment(0.0);
    for (const MassProperties& solid : solids) {
        total.mass += solid.mass;
        moment += solid.mass * solid.centerOfMass;
    }
    if (!(total.mass > 0.0)) return {};
    total.centerOfMass = moment / total.mass;
    for (const MassProperties& solid : solids) {
        if (!(solid.mass > 0.0)) continue;
        total.inertia +=
            solid.inertia + solid.mass * pointInertia(solid.centerOfMass - total.centerOfMass);
    }
    return total;
}

MassProperties withDensity(const MassProperties& solid, double density) {
    requirePositive(density, "the density");
    return multiplied(solid, density);
}

MassProperties withMass(const MassProperties& solid, double mass) {
    requirePositive(mass, "the mass");
    requirePositive(solid.mass, "the mass of the solid to scale");
    return multiplied(solid, mass / solid.mass);
}

}  // namespace Tumbra::Mass
