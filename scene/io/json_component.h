#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/color.h"

namespace Tumbra::IO {

/// Read-only handle over one component object of a parsed scene document,
/// {"type": key, "members": {...}}: typed reads of the members by name. It
/// holds only a reference; the caller keeps the document alive.
///
/// Numbers may also be the texts "NaN", "Infinity" and "-Infinity", which
/// the writer puts for values that are not finite.
///
/// Every read is safe on any JSON value. Reads with a fall-back answer it for
/// a missing member, and also, with a warning, for a member of another JSON
/// kind. The typed reads without a fall-back answer a neutral value (identity,
/// zero, black with alpha 1, an empty list or text, "0") for a missing or
/// malformed member and warn: "<name> does not exist" (no line break) when it
/// is missing, "<name> is not a <type>" and a line break when it has another
/// shape. A missing "values" list of a PointArray or UintArray, and a missing
/// Entity, are not warned about.
class TM_API JsonComponent {
public:
    explicit JsonComponent(const rapidjson::Value& component) : component_(component) {}

    /// The component object itself.
    const rapidjson::Value& value() const { return component_; }

    /// True when the component has a "members" object with a member `name`.
    bool has(const std::string& name) const;

    /// Any JSON number (or a text for one that is not finite), converted to double.
    double getDouble(const std::string& name, double fallback) const;
    float getFloat(const std::string& name, float fallback) const;
    /// True only for the literal true (false for any other present value).
    bool getBoolean(const std::string& name, bool fallback) const;
    /// A number that is a signed 32-bit integer.
    int getInteger(const std::string& name, int fallback) const;
    /// A number that is an unsigned 32-bit integer.
    unsigned getUint(const std::string& name, unsigned fallback) const;
    /// The text up to its first NUL byte.
    std::string getString(const std::string& name, std::string fallback) const;

    /// "Matrix44": 16 numbers, column by column; the identity otherwise.
    Math::Matrix4d getMatrix(const std::string& name) const;
    /// "Quaternion": [x, y, z, w]; the identity otherwise.
    Math::Quaterniond getQuaternion(const std::string& name) const;
    /// "Vector3": the first three numbers; zero otherwise.
    Math::Vector3d getVector(const std::string& name) const;
    Math::Vector3f getVectorF(const std::string& name) const;
    /// "Color4": r, g, b from the first three numbers and alpha 1 (a stored
    /// alpha is not read); (0, 0, 0, 1) otherwise.
    TmColor getColor(const std::string& name) const;
    /// "PointArray": one point per three numbers; empty when missing, and when
    /// the list holds anything but numbers or a count that is no multiple of 3.
    std::vector<Math::Vector3d> getPoints(const std::string& name) const;
    /// "UintArray"; empty when missing or when any entry is no unsigned 32-bit number.
    std::vector<unsigned> getUints(const std::string& name) const;
    /// "Entity": the decimal text of its unsigned 32-bit "value", a key for
    /// JsonRegistry::get; "0" when the member, or its value, is missing or malformed.
    std::string getEntity(const std::string& name) const;
    /// "Path": the text of its "value"; empty otherwise.
    std::string getPath(const std::string& name) const;
    /// The text of the component object's own member "data"; empty otherwise.
    std::string getData() const;

private:
    /// The member of that name inside "members", or null.
    const rapidjson::Value* find(const std::string& name) const;
    /// The member when it is of the kind `is` tests; null when it is missing,
    /// and null with a warning when it is of another kind.
    const rapidjson::Value* findScalar(const std::string& name,
                                       bool (rapidjson::Value::*is)() const,
                                       const char* type) const;
    /// The first `count` numbers of the member's "values" into `out`, or
    /// false with a warning.
    bool readValues(const std::string& name, const char* type, double* out, unsigned count) const;
    /// The member's "values" array; null when the member or its "values" is
    /// missing, and null with a warning when either has another shape.
    const rapidjson::Value* findList(const std::string& name, const char* type) const;

    const rapidjson::Value& component_;
};

}  // namespace Tumbra::IO
