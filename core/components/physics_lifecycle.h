#pragma once

namespace Tumbra {

/// True until the physics world has made the entity's objects.
struct TmPhysicsNotInitialised {
    bool value = true;
};

/// True until the physics world has released the entity's objects.
struct TmPhysicsNotDestroyed {
    bool value = true;
};

}  // namespace Tumbra
