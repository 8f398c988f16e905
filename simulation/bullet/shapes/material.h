#pragma once

#include <cstdint>
#include <memory>

#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

/// How the values of two touching materials combine; of two modes the
/// higher one wins.
enum class CombineMode : std::int32_t {
    kAverage = 0,   ///< the mean
    kMin = 1,       ///< the smaller
    kMultiply = 2,  ///< the product
    kMax = 3,       ///< the larger
};

/// The surface values a shape is made with. Bullet has no material objects:
/// bodies copy the values, and the contact callbacks look the combine modes up
/// through the shapes' records.
struct Material {
    float staticFriction = 0.6f;   ///< 0 and up
    float dynamicFriction = 0.6f;  ///< 0 and up
    float restitution = 0.01f;     ///< 0 to 1; negative: a compliant contact (a spring)
    CombineMode frictionCombineMode = CombineMode::kAverage;
    CombineMode restitutionCombineMode = CombineMode::kAverage;
    /// A compliant contact's spring and damping are accelerations (times the mass).
    bool accelerationSpring = false;
    Counted<&LiveCounts::materials> counted{};
};

/// The world's default material (friction 0.6 and 0.6, restitution 0.01), which
/// hard pieces are made with.
const std::shared_ptr<const Material>& defaultMaterial();

}  // namespace Tumbra::Physics
