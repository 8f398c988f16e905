#include "scene/properties/property_values.h"

#include <stdexcept>

namespace {

void checkIndex(const TmProperty& property, unsigned long index, unsigned long count) {
    if (index >= count)
        throw std::out_of_range("Element " + std::to_string(index) + " of '" + property.getName() +
                                "' is out of range, it has " + std::to_string(count) + " elements");
}

}  // namespace

void TmScalar3Property::setValue(double value, unsigned long index) {
    checkIndex(*this, index, 3);
    mValue[static_cast<int>(index)] = value;
}

void TmAngular3Property::setValue(double value, unsigned long index) {
    checkIndex(*this, index, 3);
    double TmEulerRotation::*const angles[] = {&TmEulerRotation::x, &TmEulerRotation::y,
                                               &TmEulerRotation::z};
    mValue.*angles[index] = value;
}

TmMatrix4Property::TmMatrix4Property(std::string name)
    : TmValueProperty(std::move(name), Tumbra::Math::Matrix4d(1.0)) {}

void TmMatrix4Property::setValue(double value, unsigned long index) {
    checkIndex(*this, index, 16);
    mValue[static_cast<int>(index / 4)][static_cast<int>(index % 4)] = value;
}

TmReferenceProperty::TmReferenceProperty(std::string name)
    : TmValueProperty(std::move(name), nullptr) {}

TmMeshProperty::TmMeshProperty(std::string name) : TmProperty(std::move(name), kType) {}

TmMessageProperty::TmMessageProperty(std::string name) : TmProperty(std::move(name), kType) {}

TmEnumProperty::TmEnumProperty(std::string name, short initial)
    : TmProperty(std::move(name), kType), mValue(initial), mDefault(initial) {
    mFields.max_load_factor(1.0f);
    mNames.max_load_factor(1.0f);
}

void TmEnumProperty::addField(const std::string& label, short value) {
    mFields[value] = label;
    mNames[label] = value;
}
