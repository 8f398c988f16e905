#pragma once

#include "core/components/geometry_description_component.h"
#include "core/components/scale_component.h"
#include "core/math/types.h"

namespace Tumbra::PostProcess {

/// A collision shape's frame in its marker's frame: translated to the scaled
/// offset, then turned by the shape's rotation.
Math::Matrix4d shapeFrame(const TmGeometryDescriptionComponent& shape,
                          const TmScaleComponent& scale);

}  // namespace Tumbra::PostProcess
