#pragma once

#include <btBulletCollisionCommon.h>

namespace Tumbra::Physics {

/// Bullet's collision dispatcher with the centimetre world's contact
/// breaking threshold on every manifold it makes (Bullet's own scales with
/// the size of the shapes).
class Dispatcher final : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration* configuration)
        : btCollisionDispatcher(configuration) {}

    btPersistentManifold* getNewManifold(const btCollisionObject* body0,
                                         const btCollisionObject* body1) override;
};

}  // namespace Tumbra::Physics
