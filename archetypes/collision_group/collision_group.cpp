#include "archetypes/collision_group/collision_group.h"

#include "core/components/collision_group_component.h"
#include "core/components/color_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/selectable_component.h"
#include "core/context/emplace_each.h"
#include "core/debug/assert.h"
#include "core/host/host_interface.h"
#include "scene/archetype/common.h"
#include "scene/properties/property.h"
#include "scene/properties/property_values.h"
#include "scene/states/entity_state.h"

namespace Tumbra {

namespace {

/// The id of the next collision group of the process: never reset, so that
/// ids stay unique within the process.
std::int32_t gCollisionGroup = 10;

}  // namespace

ecs::entity TmCollisionGroup::create(const std::string& name) const {
    const ecs::entity group = TmArchetypeBase::create(name);
    emplaceEach<TmColorComponent>(group);
    TmRegistry.emplace<TmCollisionGroupComponent>(group, gCollisionGroup++);
    emplaceEach<TmCollisionGroupUIComponent, TmDrawableComponent>(group);
    TmRegistry.emplace<TmDrawableChangedComponent>(group, false);
    emplaceEach<TmExportComponent, TmExportMessageComponent, TmSelectableComponent>(group);
    return group;
}

TmStatus TmCollisionGroup::compute(ecs::entity entity, TmProperty* property,
                                   Host::Interface* host) const {
    if (property->getName() != "collisionGroup") return TmStatus::kIgnored;
    TM_ASSERT(property->getType() == TmPropertyType::kInteger, "\"collisionGroup\" is an integer");
    TmRegistry.get<TmColorComponent>(entity).value = host->getColor(entity, "color");
    (void)Scene::setEnabled(entity, Common::isEnabledInUi(entity));
    const std::int32_t id = TmRegistry.get<TmCollisionGroupComponent>(entity).value;
    static_cast<TmIntegerProperty*>(property)->setValue(Scene::isEnabled(entity) ? id : 0);
    return TmStatus::kSuccess;
}

}  // namespace Tumbra
