#pragma once

#include "core/components/scale_component.h"

namespace Tumbra::Scale {

/// The scale component of a scale value: `absolute` each |value| at least
/// 0.0001, `matrix` diag(value, 1).
TmScaleComponent fromValue(const Math::Vector3d& value);

}  // namespace Tumbra::Scale
