#pragma once

#include "core/shared/color.h"

namespace Tumbra {

/// The two colours of a marker's limit gizmo.
struct TmLimitUIComponent {
    TmColor color0{0.0f, 1.0f, 0.0f, 1.0f};
    TmColor color1{1.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Tumbra
