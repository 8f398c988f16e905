#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

namespace Tumbra::Physics {

/// The physics world of the process. Bullet has no global objects of its
/// own; the world keeps what every scene shares. Its callbacks are
/// functions: the contact report (contact_report.h); Bullet reports no
/// errors to swallow. The default material is
/// simulation/bullet/shapes/material.h's `defaultMaterial()`.
struct WorldRecord {
    /// Set by the first start and never cleared: the world starts once per process.
    bool started = false;
    /// The collision configuration (algorithms and their pools) that every
    /// scene's dispatcher uses; null before the start and after the end.
    /// Scenes keep it alive.
    std::shared_ptr<btCollisionConfiguration> physics;
};

/// The one record of the process.
WorldRecord& worldRecord();

}  // namespace Tumbra::Physics
