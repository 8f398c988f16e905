#include "simulation/bullet/contacts/combine_modes.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>

#include "simulation/bullet/body.h"

namespace Tumbra::Physics {

namespace {

/// Bullet's own cap of a combined friction.
constexpr double kMostFriction = 10.0;

template <float Material::*kValue, CombineMode Material::*kMode>
btScalar combined(const btCollisionObject* a, const btCollisionObject* b, double fallback) {
    const Body* first = bodyOf(*a);
    const Body* second = bodyOf(*b);
    if (!first || !second) return fallback;
    const Material& m = first->material();
    const Material& n = second->material();
    return combine(combinedMode(m.*kMode, n.*kMode), m.*kValue, n.*kValue);
}

btScalar friction(const btCollisionObject* a, const btCollisionObject* b) {
    const double product = std::min(a->getFriction() * b->getFriction(), kMostFriction);
    return combined<&Material::dynamicFriction, &Material::frictionCombineMode>(a, b, product);
}

btScalar restitution(const btCollisionObject* a, const btCollisionObject* b) {
    return combined<&Material::restitution, &Material::restitutionCombineMode>(
        a, b, a->getRestitution() * b->getRestitution());
}

}  // namespace

CombineMode combineMode(TmCombineMode stored) {
    const auto value = static_cast<std::int32_t>(stored);
    return value >= 0 && value <= 2 ? static_cast<CombineMode>(value) : CombineMode::kMax;
}

double combine(CombineMode mode, double a, double b) {
    switch (mode) {
    case CombineMode::kAverage:
        return 0.5 * (a + b);
    case CombineMode::kMin:
        return std::min(a, b);
    case CombineMode::kMultiply:
        return a * b;
    case CombineMode::kMax:
        break;
    }
    return std::max(a, b);
}

CombineMode combinedMode(CombineMode a, CombineMode b) {
    return std::max(a, b);
}

void installCombineCallbacks() {
    // Bullet's own process-wide callbacks: every world of the process combines so.
    gCalculateCombinedFrictionCallback = &friction;
    gCalculateCombinedRestitutionCallback = &restitution;
}

}  // namespace Tumbra::Physics
