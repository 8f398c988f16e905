#pragma once

#include "core/math/types.h"

namespace Tumbra {

/// A character's centre of mass, in physics units; all zero until the
/// multibody model exports it.
struct TmComComponent {
    Math::Vector3d position{0.0};
    Math::Vector3d velocity{0.0};      ///< per second
    Math::Vector3d acceleration{0.0};  ///< per second squared
};

}  // namespace Tumbra
