#pragma once

#include <cstdint>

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

/// A surface material. Bullet has no material objects: bodies copy the
/// values, and the contact callbacks look the combine modes up here.
class Material {
public:
    Material(double staticFriction, double dynamicFriction, double restitution)
        : staticFriction(staticFriction), dynamicFriction(dynamicFriction),
          restitution(restitution) {}

    double staticFriction;   ///< 0 and up
    double dynamicFriction;  ///< 0 and up
    double restitution;      ///< 0 to 1; negative: a compliant contact (a spring)
    CombineMode frictionCombineMode = CombineMode::kAverage;
    CombineMode restitutionCombineMode = CombineMode::kAverage;

private:
    Counted<&LiveCounts::materials> counted_;
};

}  // namespace Tumbra::Physics
