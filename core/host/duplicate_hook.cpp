#include "core/host/interface.h"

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

/// Copies one value through the interface's typed getter and setter; false
/// for a type it does not copy.
bool copyValue(Interface& host, ecs::entity from, ecs::entity to, const std::string& name,
               TmPropertyType type) {
    switch (type) {
    case TmPropertyType::kBoolean:
        host.setBoolean(to, name, host.getBoolean(from, name), false);
        return true;
    case TmPropertyType::kInteger:
        host.setInteger(to, name, host.getInteger(from, name), false);
        return true;
    case TmPropertyType::kScalar:
        host.setScalar(to, name, host.getScalar(from, name), false);
        return true;
    case TmPropertyType::kScalar3:
        host.setScalar3(to, name, host.getScalar3(from, name), false);
        return true;
    case TmPropertyType::kEnum:
        host.setEnum(to, name, host.getEnum(from, name), false);
        return true;
    case TmPropertyType::kColor:
        host.setColor(to, name, host.getColor(from, name), false);
        return true;
    case TmPropertyType::kString:
        host.setString(to, name, host.getString(from, name), false);
        return true;
    case TmPropertyType::kLinear:
        host.setLinear(to, name, host.getLinear(from, name), false);
        return true;
    case TmPropertyType::kLinear3:
        host.setLinear3(to, name, host.getLinear3(from, name), false);
        return true;
    case TmPropertyType::kAngular:
        host.setAngular(to, name, host.getAngular(from, name), false);
        return true;
    case TmPropertyType::kAngular3:
        host.setAngular3(to, name, host.getAngular3(from, name), false);
        return true;
    case TmPropertyType::kMatrix4:
        host.setMatrix(to, name, host.getMatrix(from, name), false);
        return true;
    case TmPropertyType::kMesh:
        host.setMesh(to, name, host.getMesh(from, name), false);
        return true;
    case TmPropertyType::kTime:
        host.setTime(to, name, host.getTime(from, name), false);
        return true;
    case TmPropertyType::kEntity:
        host.setEntity(to, name, host.getEntity(from, name), false);
        return true;
    case TmPropertyType::kMessage:
    case TmPropertyType::kReference:
        return true;
    default:
        return false;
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
    for (const auto& [name, property] : source.properties) {
        const TmPropertyType type = property->getType();
        if (!target.findProperty(name) && addProperty(copy, name, type) != TmStatus::kSuccess)
            continue;
        if (property->hasFlag(TmPropertyFlags::kArray))
            message("Unsupported property type not duplicated (kArray): " + name,
                    TmLoggingLevel::kWarning);
        else if (!copyValue(*this, entity, copy, name, type))
            message("Unsupported property type not duplicated: " + name, TmLoggingLevel::kWarning);
    }
    const TmClipAnimation* animation = TmRegistry.try_get<TmClipAnimation>(entity);
    if (animation && entity == TmArchetype::kAnyClip)
        TmRegistry.emplace_or_replace<TmClipAnimation>(copy, *animation);
    return copy;
}

}  // namespace Tumbra::Host
