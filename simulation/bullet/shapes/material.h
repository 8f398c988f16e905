#pragma once

#include <memory>

namespace Tumbra::Physics {

/// The surface values a shape is made with.
struct Material {
    float staticFriction = 0.6f;
    float dynamicFriction = 0.6f;
    float restitution = 0.01f;
};

/// The world's default material (friction 0.6 and 0.6, restitution 0.01), which
/// hard pieces are made with.
const std::shared_ptr<const Material>& defaultMaterial();

}  // namespace Tumbra::Physics
