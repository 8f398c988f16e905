#include "wbc/system/effector_bindings.h"

#include <algorithm>

#include "core/components/end_effector_component.h"
#include "core/context/registry.h"
#include "scene/connections/connections.h"
#include "scene/connections/membership.h"
#include "wbc/multibody/joint_type.h"
#include "wbc/system/character_model.h"

namespace Tumbra::WbcControl {

namespace {

/// The link of the marker in the graph, or -1.
int linkOf(const RbdynGraphComponent& graph, ecs::entity marker) {
    const auto found = std::find(graph.markers.begin(), graph.markers.end(), marker);
    return found == graph.markers.end() ? -1 : static_cast<int>(found - graph.markers.begin());
}

PostureWeight weightOf(const Multibody::Model& model, const Bindings& bindings, int link) {
    if (model.link(link).settings.joint == Multibody::JointType::kFree)
        return PostureWeight::kExternal;
    const bool contact = std::any_of(bindings.contacts.begin(), bindings.contacts.end(),
                                     [link](const Binding& b) { return b.link == link; });
    return contact ? PostureWeight::kFeet : PostureWeight::kControllable;
}

}  // namespace

ecs::entity markerOf(ecs::entity effector) {
    return Scene::getInputConnection(effector, "marker");
}

Bindings bind(ecs::entity character, const RbdynGraphComponent& graph,
              const Multibody::Model& model) {
    using Type = TmEndEffectorComponent::Type;
    Bindings bindings;
    for (const ecs::entity effector :
         Scene::findMembers(character, TmArchetype::kEndEffector, true)) {
        const auto* eef = TmRegistry.try_get<TmEndEffectorComponent>(effector);
        const int link = linkOf(graph, markerOf(effector));
        if (!eef || link < 0) continue;
        const Binding binding{effector, link, CharacterModel::linkInBody(graph, link).inverse()};
        if (eef->type == Type::kPosition)
            bindings.poses.push_back(binding);
        else if (eef->type == Type::kContactPoint || eef->type == Type::kContactArea)
            bindings.contacts.push_back(binding);
    }
    bindings.posture.resize(static_cast<std::size_t>(model.velocityCount()));
    for (int link = 0; link < model.linkCount(); ++link) {
        const Multibody::Model::Link& l = model.link(link);
        std::fill_n(bindings.posture.begin() + l.velocityIndex, l.velocities,
                    weightOf(model, bindings, link));
    }
    return bindings;
}

}  // namespace Tumbra::WbcControl
