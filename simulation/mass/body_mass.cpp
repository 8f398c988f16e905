#include "simulation/mass/body_mass.h"

#include "simulation/mass/principal_axes.h"

namespace Tumbra::Mass {

TmMassProperties principalProperties(const MassProperties& body) {
    const PrincipalAxes axes = diagonalise(body.inertia);
    return {static_cast<float>(body.mass), axes.moments, body.centerOfMass, axes.rotation};
}

}  // namespace Tumbra::Mass
