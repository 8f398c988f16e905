#pragma once

#include <ostream>

#include "core/export.h"
#include "core/math/angle.h"
#include "core/math/types.h"
#include "core/shared/color.h"
#include "core/shared/euler_rotation.h"

// Printers of the math values. Each sets the stream's floating-point precision
// to 3 and leaves it so. The vector, quaternion and matrix printers live in
// the math library's namespace so that lookup finds them from any namespace.

namespace glm {

/// "x, y, z".
TM_API std::ostream& operator<<(std::ostream& stream, const Tumbra::Math::Vector3d& v);
TM_API std::ostream& operator<<(std::ostream& stream, const Tumbra::Math::Vector3f& v);
/// "x, y, z, w".
TM_API std::ostream& operator<<(std::ostream& stream, const Tumbra::Math::Vector4d& v);
/// The vector part then the scalar: "x, y, z, w".
TM_API std::ostream& operator<<(std::ostream& stream, const Tumbra::Math::Quaterniond& q);
/// "TmMatrix(" then lines of translation, rotation (Euler, degrees) and scale, then ")".
TM_API std::ostream& operator<<(std::ostream& stream, const Tumbra::Math::Matrix4d& m);

}  // namespace glm

namespace Tumbra::Math {

/// "value, (radians)".
TM_API std::ostream& operator<<(std::ostream& stream, Rad<double> angle);

}  // namespace Tumbra::Math

/// "r, g, b, a".
TM_API std::ostream& operator<<(std::ostream& stream, const TmColor& color);
/// The angles in degrees, then " (degrees)".
TM_API std::ostream& operator<<(std::ostream& stream, const TmEulerRotation& rotation);
