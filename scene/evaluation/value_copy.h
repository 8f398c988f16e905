#pragma once

#include "core/shared/enums.h"

class TmProperty;

namespace Tumbra::Evaluation {

/// What a property's value is, as copies along connections see it: types of
/// one kind hold the same value (Scalar, Time, Linear and Angular a double;
/// Scalar3 and Linear3 a vector; Integer and Entity a 32-bit number).
enum class ValueKind {
    kNone,  ///< Field, Message, Auto, Invalid: nothing to copy
    kBoolean,
    kInteger,
    kDouble,
    kVector,
    kEuler,
    kEnum,
    kColor,
    kString,
    kMatrix,
    kReference,
    kMesh,
};

constexpr ValueKind kindOf(TmPropertyType type) {
    switch (type) {
    case TmPropertyType::kBoolean:
        return ValueKind::kBoolean;
    case TmPropertyType::kInteger:
    case TmPropertyType::kEntity:
        return ValueKind::kInteger;
    case TmPropertyType::kScalar:
    case TmPropertyType::kTime:
    case TmPropertyType::kLinear:
    case TmPropertyType::kAngular:
        return ValueKind::kDouble;
    case TmPropertyType::kScalar3:
    case TmPropertyType::kLinear3:
        return ValueKind::kVector;
    case TmPropertyType::kAngular3:
        return ValueKind::kEuler;
    case TmPropertyType::kEnum:
        return ValueKind::kEnum;
    case TmPropertyType::kColor:
        return ValueKind::kColor;
    case TmPropertyType::kString:
        return ValueKind::kString;
    case TmPropertyType::kMatrix4:
        return ValueKind::kMatrix;
    case TmPropertyType::kReference:
        return ValueKind::kReference;
    case TmPropertyType::kMesh:
        return ValueKind::kMesh;
    case TmPropertyType::kField:
    case TmPropertyType::kMessage:
    case TmPropertyType::kAuto:
    case TmPropertyType::kInvalid:
        break;
    }
    return ValueKind::kNone;
}

/// Writes the current value of `source` into `destination` through its
/// setter; false, and nothing written, unless both are of one kind other
/// than kNone.
bool copyValue(const TmProperty& source, TmProperty& destination);

}  // namespace Tumbra::Evaluation
