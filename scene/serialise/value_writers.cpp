#include "scene/serialise/value_writers.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/math/rotation.h"

namespace Tumbra::Serialise {

unsigned entityValue(ecs::entity entity) {
    return entity == ecs::null ? 0u : ecs::to_integral(entity);
}

namespace {

/// Opens {"type": type, "values": [ and leaves the array open.
void openValues(JsonWriter& writer, const char* type) {
    writer.StartObject();
    member(writer, "type", type);
    writer.Key("values");
    writer.StartArray();
}

void closeValues(JsonWriter& writer) {
    writer.EndArray();
    writer.EndObject();
}

template <typename... Numbers>
void writeValues(JsonWriter& writer, const char* type, Numbers... numbers) {
    openValues(writer, type);
    (writer << ... << numbers);
    closeValues(writer);
}

}  // namespace

JsonWriter& operator<<(JsonWriter& writer, unsigned value) {
    writer.Uint(value);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, int value) {
    writer.Int(value);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, float value) {
    return writer << static_cast<double>(value);
}

JsonWriter& operator<<(JsonWriter& writer, double value) {
    if (std::isnan(value)) return writer << "NaN";
    if (std::isinf(value)) return writer << (value > 0 ? "Infinity" : "-Infinity");
    writer.Double(value);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, bool value) {
    writer.Bool(value);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const std::string& value) {
    return writer << value.c_str();
}

JsonWriter& operator<<(JsonWriter& writer, const char* value) {
    writer.String(value, static_cast<rapidjson::SizeType>(std::strlen(value)));
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, ecs::entity value) {
    writer.StartObject();
    member(writer, "type", "Entity");
    member(writer, "value", entityValue(value));
    writer.EndObject();
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmColor& value) {
    writeValues(writer, "Color4", value.r, value.g, value.b, value.a);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const Math::Vector3d& value) {
    writeValues(writer, "Vector3", value.x, value.y, value.z);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const Math::Vector3f& value) {
    writeValues(writer, "Vector3", value.x, value.y, value.z);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const Math::Quaterniond& value) {
    writeValues(writer, "Quaternion", value.x, value.y, value.z, value.w);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmEulerRotation& value) {
    return writer << Math::toQuaternion(value);
}

JsonWriter& operator<<(JsonWriter& writer, const Math::Matrix4d& value) {
    openValues(writer, "Matrix44");
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) writer << value[column][row];
    closeValues(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const std::vector<Math::Vector3d>& value) {
    openValues(writer, "PointArray");
    for (const Math::Vector3d& point : value) writer << point.x << point.y << point.z;
    closeValues(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const std::vector<unsigned>& value) {
    openValues(writer, "UintArray");
    for (unsigned index : value) writer << index;
    closeValues(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const std::vector<std::string>& value) {
    writer.StartArray();
    for (const std::string& text : value) writer << text;
    writer.EndArray();
    return writer;
}

std::string entityToString(ecs::entity entity) {
    return std::to_string(entityValue(entity));
}

}  // namespace Tumbra::Serialise
