#pragma once

#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

/// A group's collection of bodies. Bullet has no aggregates and no builder
/// fills one, so the object holds nothing; the slot keeps its place.
class Aggregate {
private:
    Counted<&LiveCounts::aggregates> counted_;
};

}  // namespace Tumbra::Physics
