#include "archetypes/character/character.h"

#include "archetypes/common/host_reads.h"
#include "archetypes/common/start_state.h"
#include "core/components/articulation_component.h"
#include "core/components/character_description_component.h"
#include "core/components/com_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/order_component.h"
#include "core/components/root_component.h"
#include "core/components/selectable_component.h"
#include "core/context/emplace_each.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "scene/archetype/common.h"
#include "scene/connections/member_caches.h"
#include "scene/connections/membership.h"
#include "scene/entities/entity_printer.h"
#include "scene/hierarchy/parenting.h"
#include "scene/properties/property.h"
#include "simulation/dispatch/physics_system.h"

namespace Tumbra {

namespace {

void readDescription(const Host::Interface& host, ecs::entity character) {
    auto& d = TmRegistry.get<TmCharacterDescriptionComponent>(character);
    d.substeps = host.getInteger(character, "substeps");
    d.maxTime = host.getTime(character, "maxTime");
    d.maxIterations = host.getInteger(character, "maxIterations");
    d.enableExternalForces = host.getBoolean(character, "enableExternalForces");
    d.directTrackingTaskWeight = host.getScalar(character, "directTrackingTaskWeight");
    d.directTrackingTaskWeightControllable =
        host.getScalar(character, "directTrackingTaskWeightControllable");
    d.directTrackingTaskWeightExternal =
        host.getScalar(character, "directTrackingTaskWeightExternal");
    d.directTrackingTaskWeightFeet = host.getScalar(character, "directTrackingTaskWeightFeet");
    d.directTrackingTaskKp = host.getScalar(character, "directTrackingTaskKp");
    d.directTrackingTaskKd = host.getScalar(character, "directTrackingTaskKd");
    d.comAccelerationTaskWeight = host.getScalar(character, "comAccelerationTaskWeight");
    d.comTargetType = static_cast<TmComTargetType>(host.getEnum(character, "comTargetType"));
    d.comKp = host.getScalar3(character, "comKp");
    d.comKd = host.getScalar3(character, "comKd");
    d.comIgnoreHeight = host.getBoolean(character, "comIgnoreHeight");
    d.comManualTarget = host.getLinear3(character, "comManualTarget");
    d.balanceTrackRatio = host.getScalar(character, "balanceTrackRatio");
}

}  // namespace

ecs::entity TmCharacter::create(const std::string& name) const {
    const ecs::entity character = TmArchetypeBase::create(name);
    emplaceEach<TmExportComponent, TmExportMessageComponent, TmSceneComponent, TmOrderComponent,
                TmRootComponent, TmArticulationComponent, TmCharacterDescriptionComponent,
                TmRenderDrawableComponent, TmDrawableComponent, TmDrawableChangedComponent,
                TmSelectableComponent, TmComComponent>(character);
    PhysicsSystem::characterPostConstructor(character);
    return character;
}

TmStatus TmCharacter::compute(ecs::entity entity, TmProperty* property,
                              Host::Interface* host) const {
    if (property->getName() == "inputStart") findRoot(entity);
    return StartState::compute(property, [&] {
        Reads::pullMembers(*host, entity);
        if (!Common::isEnabledInUi(entity)) return false;
        readDescription(*host, entity);
        return true;
    });
}

void TmCharacter::findRoot(ecs::entity character) {
    spdlog::logger& log = Logging::acquire(TmLoggingName::kDefault);
    ecs::entity root = ecs::null;
    for (const ecs::entity marker : Scene::findMembers(character, TmArchetype::kMarker, true)) {
        if (Scene::getParent(marker) != ecs::null) continue;
        log.trace("Found root {} in character {}", marker, character);
        if (root != ecs::null) {
            log.warn("Character {} has more than 1 root, this is invalid.", character);
            root = ecs::null;
            break;
        }
        root = marker;
    }
    TmRegistry.replace<TmRootComponent>(character, root);
}

}  // namespace Tumbra
