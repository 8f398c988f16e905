#pragma once

#include "core/math/types.h"

// The immediate-mode queue turned into the frame's render items. Host
// thread only.
namespace Tumbra::Renderer3D {

/// Every queued primitive, its model matrix premultiplied by `matrix` (the
/// solver's rest matrix), into the list of its primitive type: filled,
/// shaded, the outline list of its layer, wireframe, or (any other type in
/// line mode) a thick line of interface-scaled thickness; any other type is
/// skipped with "Ignoring immediate primitive type <n>" on the warning
/// stream. The queue is cleared in every case.
void submitImmediate(const Math::Matrix4d& matrix);

}  // namespace Tumbra::Renderer3D
