#include "simulation/bullet/shapes/material.h"

namespace Tumbra::Physics {

const std::shared_ptr<const Material>& defaultMaterial() {
    // Immutable and shared by every shape of the process.
    static const std::shared_ptr<const Material> material = std::make_shared<const Material>();
    return material;
}

}  // namespace Tumbra::Physics
