#include "scene/evaluation/value_copy.h"

#include <cstdint>
#include <type_traits>

#include "scene/properties/property_values.h"

namespace Tumbra::Evaluation {

namespace {

using Type = TmPropertyType;

/// The property as its concrete class, const when it is.
template <typename P, typename Property>
auto& as(Property& property) {
    return static_cast<std::conditional_t<std::is_const_v<Property>, const P, P>&>(property);
}

/// Calls `visit` with the property as its concrete class; nothing for a type
/// without a class of its own.
template <typename Property, typename Visit>
void withClass(Property& property, Visit&& visit) {
    switch (property.getType()) {
    case Type::kBoolean:
        visit(as<TmBooleanProperty>(property));
        return;
    case Type::kInteger:
        visit(as<TmIntegerProperty>(property));
        return;
    case Type::kScalar:
        visit(as<TmScalarProperty>(property));
        return;
    case Type::kScalar3:
        visit(as<TmScalar3Property>(property));
        return;
    case Type::kEnum:
        visit(as<TmEnumProperty>(property));
        return;
    case Type::kColor:
        visit(as<TmColorProperty>(property));
        return;
    case Type::kString:
        visit(as<TmStringProperty>(property));
        return;
    case Type::kLinear:
        visit(as<TmLinearProperty>(property));
        return;
    case Type::kLinear3:
        visit(as<TmLinear3Property>(property));
        return;
    case Type::kAngular:
        visit(as<TmAngularProperty>(property));
        return;
    case Type::kAngular3:
        visit(as<TmAngular3Property>(property));
        return;
    case Type::kMatrix4:
        visit(as<TmMatrix4Property>(property));
        return;
    case Type::kMesh:
        visit(as<TmMeshProperty>(property));
        return;
    case Type::kTime:
        visit(as<TmTimeProperty>(property));
        return;
    case Type::kEntity:
        visit(as<TmEntityProperty>(property));
        return;
    case Type::kReference:
        visit(as<TmReferenceProperty>(property));
        return;
    case Type::kField:
    case Type::kMessage:
    case Type::kAuto:
    case Type::kInvalid:
        return;
    }
}

template <typename P>
constexpr ValueKind kKind = kindOf(P::kType);

/// The source's value as the destination class holds it; the kinds match.
template <typename To, typename From>
typename To::value_type convert(const From& source) {
    if constexpr (std::is_same_v<typename From::value_type, typename To::value_type>)
        return source.value();
    else if constexpr (To::kType == Type::kEntity)  // from an Integer
        return ecs::entity{static_cast<std::uint32_t>(source.value())};
    else  // an Entity to an Integer
        return static_cast<int>(ecs::to_integral(source.value()));
}

}  // namespace

bool copyValue(const TmProperty& source, TmProperty& destination) {
    const ValueKind kind = kindOf(source.getType());
    if (kind == ValueKind::kNone || kind != kindOf(destination.getType())) return false;
    withClass(source, [&destination](const auto& from) {
        using From = std::remove_cvref_t<decltype(from)>;
        withClass(destination, [&from](auto& to) {
            using To = std::remove_cvref_t<decltype(to)>;
            if constexpr (kKind<From> == kKind<To>) to.setValue(convert<To>(from));
        });
    });
    return true;
}

}  // namespace Tumbra::Evaluation
