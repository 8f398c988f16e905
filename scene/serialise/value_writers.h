#pragma once

#include <string>
#include <vector>

#include "core/components/enum_names.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/color.h"
#include "core/shared/euler_rotation.h"
#include "scene/serialise/json_writer.h"

// The values of a scene document. Each writer writes one value and no key.
//
// Numbers that are not finite have no JSON form: they are written as the
// strings "NaN", "Infinity" and "-Infinity", so the document stays valid JSON
// and a reader that meets a string where a number belongs can recover them.
namespace Tumbra::Serialise {

JsonWriter& operator<<(JsonWriter& writer, unsigned value);
JsonWriter& operator<<(JsonWriter& writer, int value);
/// Widened to double first: 0.1f is written 0.10000000149011612.
JsonWriter& operator<<(JsonWriter& writer, float value);
/// The shortest text that reads back as the same double; integral values
/// keep ".0".
JsonWriter& operator<<(JsonWriter& writer, double value);
JsonWriter& operator<<(JsonWriter& writer, bool value);
/// The text up to its first NUL byte.
JsonWriter& operator<<(JsonWriter& writer, const std::string& value);
JsonWriter& operator<<(JsonWriter& writer, const char* value);
/// {"type": "Entity", "value": the 32-bit value, 0 for the null entity}.
JsonWriter& operator<<(JsonWriter& writer, ecs::entity value);
/// {"type": "Color4", "values": [r, g, b, a]}.
JsonWriter& operator<<(JsonWriter& writer, const TmColor& value);
/// {"type": "Vector3", "values": [x, y, z]}.
JsonWriter& operator<<(JsonWriter& writer, const Math::Vector3d& value);
JsonWriter& operator<<(JsonWriter& writer, const Math::Vector3f& value);
/// {"type": "Quaternion", "values": [x, y, z, w]}.
JsonWriter& operator<<(JsonWriter& writer, const Math::Quaterniond& value);
/// The quaternion of the rotation (qz · qy · qx), as a Quaterniond.
JsonWriter& operator<<(JsonWriter& writer, const TmEulerRotation& value);
/// {"type": "Matrix44", "values": 16 numbers column after column}.
JsonWriter& operator<<(JsonWriter& writer, const Math::Matrix4d& value);
/// {"type": "PointArray", "values": [x0, y0, z0, x1, ...]}.
JsonWriter& operator<<(JsonWriter& writer, const std::vector<Math::Vector3d>& value);
/// {"type": "UintArray", "values": [i0, i1, ...]}.
JsonWriter& operator<<(JsonWriter& writer, const std::vector<unsigned>& value);
/// An array of strings in list order.
JsonWriter& operator<<(JsonWriter& writer, const std::vector<std::string>& value);

/// An enumeration by its name.
template <TmNamedEnum E>
JsonWriter& operator<<(JsonWriter& writer, E value) {
    return writer << EnumNames::name(value);
}

/// Writes `value` under the member key `name` of the object being written.
template <typename T>
JsonWriter& member(JsonWriter& writer, const char* name, const T& value) {
    writer.Key(name);
    return writer << value;
}

/// The entity's 32-bit value, 0 for the null entity.
unsigned entityValue(ecs::entity entity);

/// The decimal text of the entity's 32-bit value, "0" for the null entity.
std::string entityToString(ecs::entity entity);

}  // namespace Tumbra::Serialise
