#include "simulation/bullet/shapes/material.h"

namespace Tumbra::Physics {

const std::shared_ptr<const Material>& defaultMaterial() {
    static const std::shared_ptr<const Material> material = std::make_shared<const Material>();
    return material;
}

}  // namespace Tumbra::Physics
