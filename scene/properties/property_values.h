#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/color.h"
#include "core/shared/euler_rotation.h"
#include "core/shared/mesh.h"
#include "scene/properties/property.h"

// The concrete property classes. A value class keeps a default copy of its
// value, fixed at construction, beside the current one; setValue replaces the
// current value only (events and dirty marking are the block's business).

/// A property of one value type. `Addressed` classes give the address of the
/// current value through data().
template <TmPropertyType Type, typename T, bool Addressed, typename Base = TmProperty>
class TmValueProperty : public Base {
public:
    using value_type = T;
    static constexpr TmPropertyType kType = Type;

    TmValueProperty(std::string name, T initial)
        : Base(std::move(name), Type), mDefault(initial), mValue(std::move(initial)) {}

    TmPropertyType getType() const override { return Type; }
    void* data() override {
        if constexpr (Addressed) return &mValue;
        return nullptr;
    }

    const T& value() const { return mValue; }
    const T& defaultValue() const { return mDefault; }
    void setValue(T value) { mValue = std::move(value); }

protected:
    T mDefault;
    T mValue;
};

/// Base of the linear and angular 3-vector classes; no members of its own.
class TM_API TmProperty3 : public TmProperty {
public:
    using TmProperty::TmProperty;
};

class TM_API TmBooleanProperty final
    : public TmValueProperty<TmPropertyType::kBoolean, bool, false> {
public:
    using TmValueProperty::TmValueProperty;
};

class TM_API TmIntegerProperty final
    : public TmValueProperty<TmPropertyType::kInteger, int, false> {
public:
    using TmValueProperty::TmValueProperty;
};

class TM_API TmScalarProperty final
    : public TmValueProperty<TmPropertyType::kScalar, double, true> {
public:
    using TmValueProperty::TmValueProperty;
};

class TM_API TmScalar3Property final
    : public TmValueProperty<TmPropertyType::kScalar3, Tumbra::Math::Vector3d, true> {
public:
    using TmValueProperty::setValue;
    using TmValueProperty::TmValueProperty;
    /// Element 0 x, 1 y, 2 z of the current vector; std::out_of_range (and
    /// no change) for another index.
    void setValue(double value, unsigned long index);
};

class TM_API TmColorProperty final
    : public TmValueProperty<TmPropertyType::kColor, TmColor, false> {
public:
    using TmValueProperty::TmValueProperty;
};

class TM_API TmStringProperty final
    : public TmValueProperty<TmPropertyType::kString, std::string, false> {
public:
    using TmValueProperty::TmValueProperty;
};

class TM_API TmLinearProperty final
    : public TmValueProperty<TmPropertyType::kLinear, double, true> {
public:
    using TmValueProperty::TmValueProperty;
};

class TM_API TmLinear3Property final
    : public TmValueProperty<TmPropertyType::kLinear3, Tumbra::Math::Vector3d, true, TmProperty3> {
public:
    using TmValueProperty::TmValueProperty;
};

/// An angle in radians.
class TM_API TmAngularProperty final
    : public TmValueProperty<TmPropertyType::kAngular, double, true> {
public:
    using TmValueProperty::TmValueProperty;
};

/// Euler angles in radians, stored whole.
class TM_API TmAngular3Property final
    : public TmValueProperty<TmPropertyType::kAngular3, TmEulerRotation, true, TmProperty3> {
public:
    using TmValueProperty::setValue;
    using TmValueProperty::TmValueProperty;
    /// Angle 0 x, 1 y, 2 z of the current rotation; std::out_of_range (and no
    /// change) for another index.
    void setValue(double value, unsigned long index);
};

/// Starts as the identity, current value and default alike.
class TM_API TmMatrix4Property final
    : public TmValueProperty<TmPropertyType::kMatrix4, Tumbra::Math::Matrix4d, true> {
public:
    explicit TmMatrix4Property(std::string name);
    using TmValueProperty::setValue;
    /// Element `index` (0 to 15): column index / 4, row index % 4;
    /// std::out_of_range (and no change) for another index.
    void setValue(double value, unsigned long index);
};

/// Time in seconds.
class TM_API TmTimeProperty final : public TmValueProperty<TmPropertyType::kTime, double, true> {
public:
    using TmValueProperty::TmValueProperty;
};

class TM_API TmEntityProperty final
    : public TmValueProperty<TmPropertyType::kEntity, Tumbra::ecs::entity, false> {
public:
    using TmValueProperty::TmValueProperty;
};

/// An untyped pointer that the core never owns and never dereferences; null
/// at first.
class TM_API TmReferenceProperty final
    : public TmValueProperty<TmPropertyType::kReference, void*, false> {
public:
    explicit TmReferenceProperty(std::string name);
};

/// One mesh, empty at first, without a default copy.
class TM_API TmMeshProperty final : public TmProperty {
public:
    using value_type = TmMesh;
    static constexpr TmPropertyType kType = TmPropertyType::kMesh;

    explicit TmMeshProperty(std::string name);
    TmPropertyType getType() const override { return kType; }
    const TmMesh& value() const { return mMesh; }
    void setValue(const TmMesh& mesh) { mMesh = mesh; }

private:
    TmMesh mMesh;
};

/// A property without a value.
class TM_API TmMessageProperty final : public TmProperty {
public:
    static constexpr TmPropertyType kType = TmPropertyType::kMessage;

    explicit TmMessageProperty(std::string name);
    TmPropertyType getType() const override { return kType; }
};

/// A 16-bit value with labelled fields. The value need not have a field.
class TM_API TmEnumProperty final : public TmProperty {
public:
    using value_type = short;
    static constexpr TmPropertyType kType = TmPropertyType::kEnum;

    TmEnumProperty(std::string name, short initial);
    TmPropertyType getType() const override { return kType; }

    short value() const { return mValue; }
    short defaultValue() const { return mDefault; }
    void setValue(short value) { mValue = value; }

    /// Labels the value, overwriting an entry of the same value or label (an
    /// older label of the value still names it).
    void addField(const std::string& label, short value);
    const std::unordered_map<short, std::string>& fields() const { return mFields; }
    const std::unordered_map<std::string, short>& names() const { return mNames; }

private:
    std::unordered_map<short, std::string> mFields;
    std::unordered_map<std::string, short> mNames;
    short mValue;
    short mDefault;
};
