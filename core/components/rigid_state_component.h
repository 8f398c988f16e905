#pragma once

namespace Tumbra {

/// What the physics fetch last reported of a body.
struct TmRigidStateComponent {
    bool sleeping = false;
    bool kinematic = false;
};

}  // namespace Tumbra
