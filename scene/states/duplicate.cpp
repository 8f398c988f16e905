#include "scene/states/duplicate.h"

#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/animation/clip_animation.h"
#include "scene/entities/create.h"
#include "scene/entities/names.h"
#include "scene/entities/scene_logger.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_values.h"

namespace Tumbra::Scene {

namespace {

/// Stores the value into the copy's property when it is of that class.
template <typename Property, typename Value>
void store(TmProperty* target, const Value& value) {
    if (auto* property = dynamic_cast<Property*>(target)) property->setValue(value);
}

/// Copies one property's value from the source block into the copy's property.
void copyValue(const TmPropertyBlock& source, const TmProperty& from, TmProperty* to) {
    const std::string& name = from.getName();
    switch (from.getType()) {
    case TmPropertyType::kBoolean:
        return store<TmBooleanProperty>(to, source.getBoolean(name));
    case TmPropertyType::kInteger:
        return store<TmIntegerProperty>(to, source.getInteger(name));
    case TmPropertyType::kScalar:
        return store<TmScalarProperty>(to, source.getScalar(name));
    case TmPropertyType::kScalar3:
        return store<TmScalar3Property>(to, source.getScalar3(name));
    case TmPropertyType::kEnum:
        return store<TmEnumProperty>(to, source.getEnum(name));
    case TmPropertyType::kColor:
        return store<TmColorProperty>(to, source.getColor(name));
    case TmPropertyType::kString:
        return store<TmStringProperty>(to, source.getString(name));
    case TmPropertyType::kLinear:
        return store<TmLinearProperty>(to, source.getLinear(name));
    case TmPropertyType::kLinear3:
        return store<TmLinear3Property>(to, source.getLinear3(name));
    case TmPropertyType::kAngular:
        return store<TmAngularProperty>(to, source.getAngular(name).value());
    case TmPropertyType::kAngular3:
        return store<TmAngular3Property>(to, source.getAngular3(name));
    case TmPropertyType::kMatrix4:
        return store<TmMatrix4Property>(to, source.getMatrix(name));
    case TmPropertyType::kMesh:
        return store<TmMeshProperty>(to, source.getMesh(name));
    case TmPropertyType::kTime:
        return store<TmTimeProperty>(to, source.getTime(name));
    case TmPropertyType::kEntity:
        return store<TmEntityProperty>(to, source.getEntity(name));
    case TmPropertyType::kMessage:
    case TmPropertyType::kReference:
        return;
    case TmPropertyType::kAuto:
        logger().warn("kAuto unsupported for duplication: {}", name);
        return;
    default:
        logger().warn("Unsupported property type not duplicated: {}", name);
        return;
    }
}

}  // namespace

ecs::entity duplicate(ecs::entity entity) {
    const TmArchetype archetype = TmRegistry.get<TmArchetypeComponent>(entity).value;
    const ecs::entity copy = create(archetype, makeUniqueName(getName(entity)), ecs::null);
    if (!TmRegistry.valid(copy)) return copy;
    const TmPropertyBlock& source = TmRegistry.get<TmPropertyBlock>(entity);
    TmPropertyBlock& target = TmRegistry.get<TmPropertyBlock>(copy);
    for (const auto& [name, property] : source.properties()) {
        TmProperty* to = target.findProperty(name);
        if (!to) to = target.addProperty(name, property->getType());
        if (property->hasFlag(TmPropertyFlags::kArray))
            logger().warn("Unsupported property type not duplicated (kArray): {}", name);
        else
            copyValue(source, *property, to);
    }
    const TmClipAnimation* animation = TmRegistry.try_get<TmClipAnimation>(entity);
    if (animation && entity == TmArchetype::kAnyClip)
        TmRegistry.emplace_or_replace<TmClipAnimation>(copy, *animation);
    return copy;
}

}  // namespace Tumbra::Scene
