#include "core/host/host_interface.h"

#include <optional>

#include "core/components/camera_component.h"
#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/animation/clip_animation.h"
#include "scene/entities/names.h"
#include "scene/properties/property.h"
#include "scene/properties/property_block.h"

// The default duplicate: a copy made through this interface's own create,
// addProperty, typed getters and setters, so a host's overrides take part.

namespace Tumbra::Host {

namespace {

/// Copies one value through the interface's typed getter and setter: the
/// setter's status, or none for a type it does not copy.
std::optional<TmStatus> copyValue(Interface& host, ecs::entity from, ecs::entity to,
                                  const std::string& name, TmPropertyType type) {
    switch (type) {
    case TmPropertyType::kBoolean:
        return host.setBoolean(to, name, host.getBoolean(from, name), false);
    case TmPropertyType::kInteger:
        return host.setInteger(to, name, host.getInteger(from, name), false);
    case TmPropertyType::kScalar:
        return host.setScalar(to, name, host.getScalar(from, name), false);
    case TmPropertyType::kScalar3:
        return host.setScalar3(to, name, host.getScalar3(from, name), false);
    case TmPropertyType::kEnum:
        return host.setEnum(to, name, host.getEnum(from, name), false);
    case TmPropertyType::kColor:
        return host.setColor(to, name, host.getColor(from, name), false);
    case TmPropertyType::kString:
        return host.setString(to, name, host.getString(from, name), false);
    case TmPropertyType::kLinear:
        return host.setLinear(to, name, host.getLinear(from, name), false);
    case TmPropertyType::kLinear3:
        return host.setLinear3(to, name, host.getLinear3(from, name), false);
    case TmPropertyType::kAngular:
        return host.setAngular(to, name, host.getAngular(from, name), false);
    case TmPropertyType::kAngular3:
        return host.setAngular3(to, name, host.getAngular3(from, name), false);
    case TmPropertyType::kMatrix4:
        return host.setMatrix(to, name, host.getMatrix(from, name), false);
    case TmPropertyType::kMesh:
        return host.setMesh(to, name, host.getMesh(from, name), false);
    case TmPropertyType::kTime:
        return host.setTime(to, name, host.getTime(from, name), false);
    case TmPropertyType::kEntity:
        return host.setEntity(to, name, host.getEntity(from, name), false);
    case TmPropertyType::kMessage:
    case TmPropertyType::kReference:
        return TmStatus::kSuccess;
    default:
        return std::nullopt;
    }
}

}  // namespace

ecs::entity Interface::duplicate(ecs::entity entity) {
    const TmArchetype archetype = TmRegistry.get<TmArchetypeComponent>(entity).value;
    const ecs::entity copy =
        create(archetype, Scene::makeUniqueName(Scene::getName(entity)), ecs::null);
    if (!TmRegistry.valid(copy)) return copy;
    const TmPropertyBlock& source = TmRegistry.get<TmPropertyBlock>(entity);
    const TmPropertyBlock& target = TmRegistry.get<TmPropertyBlock>(copy);
    for (const auto& [name, property] : source.properties()) {
        const TmPropertyType type = property->getType();
        if (!target.findProperty(name) && addProperty(copy, name, type) != TmStatus::kSuccess)
            continue;
        if (property->hasFlag(TmPropertyFlags::kArray))
            message("Unsupported property type not duplicated (kArray): " + name,
                    TmLoggingLevel::kWarning);
        else if (const std::optional<TmStatus> copied = copyValue(*this, entity, copy, name, type);
                 !copied)
            message("Unsupported property type not duplicated: " + name, TmLoggingLevel::kWarning);
        else if (*copied != TmStatus::kSuccess)
            message("Property not duplicated: " + name, TmLoggingLevel::kWarning);
    }
    const TmClipAnimation* animation = TmRegistry.try_get<TmClipAnimation>(entity);
    if (animation && entity == TmArchetype::kAnyClip)
        TmRegistry.emplace_or_replace<TmClipAnimation>(copy, *animation);
    const TmCameraComponent* camera = TmRegistry.try_get<TmCameraComponent>(entity);
    if (camera && entity == TmArchetype::kCamera)
        TmRegistry.emplace_or_replace<TmCameraComponent>(copy, *camera);
    return copy;
}

}  // namespace Tumbra::Host
