#include "archetypes/group/group.h"

#include "archetypes/common/host_reads.h"
#include "archetypes/common/scene_property.h"
#include "archetypes/common/start_state.h"
#include "core/components/articulation_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/order_component.h"
#include "core/components/selectable_component.h"
#include "core/context/emplace_each.h"
#include "core/host/host_interface.h"
#include "scene/archetype/common.h"
#include "scene/connections/member_caches.h"
#include "simulation/world/post_constructors.h"

namespace Tumbra {

ecs::entity TmGroup::create(const std::string& name) const {
    const ecs::entity group = TmArchetypeBase::create(name);
    emplaceEach<TmExportComponent, TmExportMessageComponent, TmSceneComponent, TmOrderComponent,
                TmArticulationComponent, TmGroupUIComponent, TmRenderDrawableComponent,
                TmDrawableComponent, TmDrawableChangedComponent, TmMembersChangedComponent,
                TmSelectableComponent>(group);
    PhysXSystem::groupPostConstructor(group);
    return group;
}

void TmGroup::onPropertyChanged(TmPropertyChangedEvent event) const {
    if (event.property == "scene") SceneProperty::store(event.entity);
}

TmStatus TmGroup::compute(ecs::entity entity, TmProperty* property, Host::Interface* host) const {
    return StartState::compute(property, [&] {
        Reads::pullMembers(*host, entity);
        if (!Common::isEnabledInUi(entity)) return false;
        TmGroupUIComponent& ui = TmRegistry.get<TmGroupUIComponent>(entity);
        ui.selfCollide = host->getBoolean(entity, "selfCollide");
        ui.useLinearAngularStiffness = host->getBoolean(entity, "useLinearAngularStiffness");
        ui.inputType = static_cast<TmBehaviour>(host->getEnum(entity, "inputType"));
        ui.linearMotion = static_cast<TmMotion>(host->getEnum(entity, "linearMotion"));
        ui.linearStiffness = Reads::scalar(*host, entity, "linearStiffness");
        ui.linearDampingRatio = Reads::scalar(*host, entity, "linearDampingRatio");
        ui.angularStiffness = Reads::scalar(*host, entity, "angularStiffness");
        ui.angularDampingRatio = Reads::scalar(*host, entity, "angularDampingRatio");
        return true;
    });
}

}  // namespace Tumbra
