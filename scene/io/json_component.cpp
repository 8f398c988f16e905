#include "scene/io/json_component.h"

#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

#include "core/logging/output_streams.h"
#include "scene/io/json_lookup.h"

namespace Tumbra::IO {

namespace {

using rapidjson::Value;

void warnMissing(const std::string& name) {
    getLoggingErrorStream() << name << " does not exist";
}

void warnMalformed(const std::string& name, const char* type) {
    getLoggingErrorStream() << name << " is not a valid " << type << std::endl;
}

/// A JSON number as a double; also the texts "NaN", "Infinity" and
/// "-Infinity", which the writer puts for numbers that are not finite.
std::optional<double> numberOf(const Value& value) {
    if (value.IsNumber()) return value.GetDouble();
    if (!value.IsString()) return std::nullopt;
    const std::string_view text(value.GetString(), value.GetStringLength());
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

}  // namespace

const Value* JsonComponent::find(const std::string& name) const {
    const Value* members = findMember(component_, "members");
    return members ? findMember(*members, name) : nullptr;
}

bool JsonComponent::has(const std::string& name) const {
    return find(name) != nullptr;
}

const Value* JsonComponent::findScalar(const std::string& name, bool (Value::*is)() const,
                                       const char* type) const {
    const Value* member = find(name);
    if (member && !(member->*is)()) {
        warnMalformed(name, type);
        return nullptr;
    }
    return member;
}

double JsonComponent::getDouble(const std::string& name, double fallback) const {
    const Value* member = find(name);
    if (!member) return fallback;
    const std::optional<double> number = numberOf(*member);
    if (!number) warnMalformed(name, "number");
    return number.value_or(fallback);
}

float JsonComponent::getFloat(const std::string& name, float fallback) const {
    return static_cast<float>(getDouble(name, fallback));
}

bool JsonComponent::getBoolean(const std::string& name, bool fallback) const {
    const Value* member = find(name);
    return member ? member->IsTrue() : fallback;
}

int JsonComponent::getInteger(const std::string& name, int fallback) const {
    const Value* member = findScalar(name, &Value::IsInt, "signed 32-bit integer");
    return member ? member->GetInt() : fallback;
}

unsigned JsonComponent::getUint(const std::string& name, unsigned fallback) const {
    const Value* member = findScalar(name, &Value::IsUint, "unsigned 32-bit integer");
    return member ? member->GetUint() : fallback;
}

std::string JsonComponent::getString(const std::string& name, std::string fallback) const {
    const Value* member = findScalar(name, &Value::IsString, "string");
    return member ? std::string(member->GetString()) : fallback;
}

bool JsonComponent::readValues(const std::string& name, const char* type, double* out,
                               unsigned count) const {
    const Value* member = find(name);
    if (!member) {
        warnMissing(name);
        return false;
    }
    const Value* values = findMember(*member, "values");
    if (!values || !values->IsArray() || values->Size() < count) {
        warnMalformed(name, type);
        return false;
    }
    for (unsigned i = 0; i < count; ++i) {
        const std::optional<double> number = numberOf((*values)[i]);
        if (!number) {
            warnMalformed(name, type);
            return false;
        }
        out[i] = *number;
    }
    return true;
}

Math::Matrix4d JsonComponent::getMatrix(const std::string& name) const {
    double v[16];
    Math::Matrix4d matrix(1.0);
    if (!readValues(name, "Matrix44", v, 16)) return matrix;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) matrix[column][row] = v[column * 4 + row];
    return matrix;
}

Math::Quaterniond JsonComponent::getQuaternion(const std::string& name) const {
    double v[4];
    if (!readValues(name, "Quaternion", v, 4)) return Math::Quaterniond(1.0, 0.0, 0.0, 0.0);
    return Math::Quaterniond(v[3], v[0], v[1], v[2]);
}

Math::Vector3d JsonComponent::getVector(const std::string& name) const {
    double v[3];
    if (!readValues(name, "Vector3", v, 3)) return Math::Vector3d(0.0);
    return Math::Vector3d(v[0], v[1], v[2]);
}

Math::Vector3f JsonComponent::getVectorF(const std::string& name) const {
    double v[3];
    if (!readValues(name, "Vector3", v, 3)) return Math::Vector3f(0.0f);
    return Math::Vector3f(static_cast<float>(v[0]), static_cast<float>(v[1]),
                          static_cast<float>(v[2]));
}

TmColor JsonComponent::getColor(const std::string& name) const {
    double v[3];
    if (!readValues(name, "Color4", v, 3)) return TmColor(0.0f, 0.0f, 0.0f, 1.0f);
    return TmColor(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                   1.0f);
}

const Value* JsonComponent::findList(const std::string& name, const char* type) const {
    const Value* member = find(name);
    if (!member) return nullptr;
    if (!member->IsObject()) {
        warnMalformed(name, type);
        return nullptr;
    }
    const Value* values = findMember(*member, "values");
    if (values && !values->IsArray()) {
        warnMalformed(name, type);
        return nullptr;
    }
    return values;
}

std::vector<Math::Vector3d> JsonComponent::getPoints(const std::string& name) const {
    const Value* values = findList(name, "PointArray");
    if (!values) return {};
    std::vector<double> numbers;
    numbers.reserve(values->Size());
    for (const Value& item : values->GetArray()) {
        const std::optional<double> number = numberOf(item);
        if (!number) break;
        numbers.push_back(*number);
    }
    if (numbers.size() != values->Size() || numbers.size() % 3 != 0) {
        warnMalformed(name, "PointArray");
        return {};
    }
    std::vector<Math::Vector3d> points;
    points.reserve(numbers.size() / 3);
    for (std::size_t i = 0; i < numbers.size(); i += 3)
        points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    return points;
}

std::vector<unsigned> JsonComponent::getUints(const std::string& name) const {
    const Value* values = findList(name, "UintArray");
    if (!values) return {};
    std::vector<unsigned> numbers;
    numbers.reserve(values->Size());
    for (const Value& item : values->GetArray()) {
        if (!item.IsUint()) {
            warnMalformed(name, "UintArray");
            return {};
        }
        numbers.push_back(item.GetUint());
    }
    return numbers;
}

std::string JsonComponent::getEntity(const std::string& name) const {
    const Value* member = find(name);
    if (!member) return "0";
    const Value* value = findMember(*member, "value");
    if (!member->IsObject() || (value && !value->IsUint())) {
        warnMalformed(name, "Entity");
        return "0";
    }
    return value ? std::to_string(value->GetUint()) : "0";
}

std::string JsonComponent::getPath(const std::string& name) const {
    const Value* member = find(name);
    if (!member) {
        warnMissing(name);
        return {};
    }
    const Value* value = findMember(*member, "value");
    if (!value || !value->IsString()) {
        warnMalformed(name, "Path");
        return {};
    }
    return value->GetString();
}

std::string JsonComponent::getData() const {
    const Value* data = findMember(component_, "data");
    if (!data) {
        warnMissing("data");
        return {};
    }
    if (!data->IsString()) {
        warnMalformed("data", "string");
        return {};
    }
    return data->GetString();
}

}  // namespace Tumbra::IO
