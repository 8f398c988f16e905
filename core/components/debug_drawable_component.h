#pragma once

namespace Tumbra {

/// Marks an entity that the renderer draws as a user debug drawable.
struct TmDebugDrawableComponent {
    bool value = true;
};

}  // namespace Tumbra
