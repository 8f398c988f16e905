#pragma once

// The math value types of the library: double precision throughout, stored
// column by column. No other file names the underlying math library's types.
//
// Conversions between the types are explicit: otherwise a 3-vector would turn
// silently into a quaternion (read as Euler angles in another order) and a
// matrix into a quaternion.
#ifndef GLM_FORCE_EXPLICIT_CTOR
#define GLM_FORCE_EXPLICIT_CTOR
#endif
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/math/angle.h"

namespace Tumbra::Math {

using Vector2d = glm::dvec2;
using Vector3d = glm::dvec3;
using Vector4d = glm::dvec4;
using Vector2f = glm::vec2;
using Vector3f = glm::vec3;
using Vector4f = glm::vec4;
using Vector2i = glm::ivec2;
using Matrix3d = glm::dmat3;
using Matrix4d = glm::dmat4;
using Matrix3f = glm::mat3;  ///< for GPU uploads
using Matrix4f = glm::mat4;  ///< for GPU uploads
/// Stored (x, y, z, w); note that the constructor takes w first.
using Quaterniond = glm::dquat;

// Elementary vector and matrix operations, for use as Math::dot and so on.
using glm::cross;
using glm::determinant;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::normalize;
using glm::transpose;

}  // namespace Tumbra::Math
