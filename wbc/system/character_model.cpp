#include "wbc/system/character_model.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "core/components/joint_component.h"
#include "core/components/rigid_component.h"
#include "core/components/root_component.h"
#include "core/context/registry.h"
#include "scene/connections/membership.h"
#include "scene/entities/entity_printer.h"
#include "scene/hierarchy/parenting.h"
#include "wbc/system/eigen_conversions.h"

namespace Tumbra::CharacterModel {

namespace {

using EigenConversions::poseOf;
using EigenConversions::toEigen;

[[noreturn]] void refuse(const std::string& why) {
    throw std::runtime_error(why);
}

/// The enabled marker members, each once, in member order.
std::vector<ecs::entity> markersOf(ecs::entity character) {
    std::vector<ecs::entity> markers;
    for (const ecs::entity marker : Scene::findMembers(character, TmArchetype::kMarker, true))
        if (std::find(markers.begin(), markers.end(), marker) == markers.end())
            markers.push_back(marker);
    return markers;
}

/// The inertia about the centre of mass in body axes: the principal moments
/// turned by the mass frame's rotation.
Eigen::Matrix3d bodyInertia(const TmRigidComponent& rigid) {
    const Eigen::Matrix3d r = toEigen(rigid.centerOfMassRotation).normalized().toRotationMatrix();
    const Eigen::Matrix3d inertia = r * toEigen(rigid.angularMass).asDiagonal() * r.transpose();
    return 0.5 * (inertia + inertia.transpose());
}

}  // namespace

RbdynGraphComponent graphOf(ecs::entity character, double scale) {
    const ecs::entity root = TmRegistry.get<TmRootComponent>(character).entity;
    const std::vector<ecs::entity> markers = markersOf(character);
    if (std::find(markers.begin(), markers.end(), root) == markers.end())
        refuse("has no single root marker");

    std::unordered_map<ecs::entity, std::vector<ecs::entity>> children;
    for (const ecs::entity marker : markers) {
        if (marker == root) continue;
        const ecs::entity parent = Scene::getParent(marker);
        if (std::find(markers.begin(), markers.end(), parent) == markers.end())
            refuse("has the marker " + Scene::describe(marker) + " outside the tree of its root " +
                   Scene::describe(root));
        children[parent].push_back(marker);
    }

    RbdynGraphComponent graph;
    std::vector<std::pair<ecs::entity, int>> pending{{root, -1}};
    while (!pending.empty()) {
        const auto [marker, parent] = pending.back();
        pending.pop_back();
        const int link = static_cast<int>(graph.markers.size());
        graph.markers.push_back(marker);
        graph.parents.push_back(parent);
        graph.linkInBody.push_back(
            parent < 0
                ? Math::Matrix4d(1.0)
                : Math::toPhysicalScale(
                      Math::descaleMatrix(TmRegistry.get<TmJointComponent>(marker).childFrame),
                      scale));
        const std::vector<ecs::entity>& below = children[marker];
        for (auto child = below.rbegin(); child != below.rend(); ++child)
            pending.emplace_back(*child, link);
    }
    // Parents are unique, so a marker left out lies on a cycle of parents.
    if (graph.markers.size() != markers.size())
        refuse("has markers that do not hang from its root " + Scene::describe(root));
    return graph;
}

Eigen::Isometry3d linkInBody(const RbdynGraphComponent& graph, int link) {
    return poseOf(graph.linkInBody[static_cast<std::size_t>(link)], 1.0);
}

Multibody::Model modelOf(const RbdynGraphComponent& graph, double scale) {
    Multibody::Model model;
    double mass = 0.0;
    for (int link = 0; link < static_cast<int>(graph.markers.size()); ++link) {
        const ecs::entity marker = graph.markers[static_cast<std::size_t>(link)];
        const TmRigidComponent& rigid = TmRegistry.get<TmRigidComponent>(marker);
        const Eigen::Isometry3d inBody = linkInBody(graph, link);
        const Eigen::Isometry3d bodyInLink = inBody.inverse();

        Multibody::LinkSettings settings;
        settings.parent = graph.parents[static_cast<std::size_t>(link)];
        settings.joint = link == 0 ? Multibody::JointType::kFree : Multibody::JointType::kSpherical;
        if (link != 0) {
            // The pivot in the parent's body frame, then in the parent's link frame.
            const Eigen::Isometry3d pivot =
                linkInBody(graph, settings.parent).inverse() *
                poseOf(TmRegistry.get<TmJointComponent>(marker).parentFrame, scale);
            settings.placementRotation = Eigen::Quaterniond(pivot.linear());
            settings.placementTranslation = pivot.translation();
        }
        settings.mass = rigid.mass;
        settings.centreOfMass = bodyInLink * (scale * toEigen(rigid.centerOfMass));
        settings.inertia =
            bodyInLink.linear() * bodyInertia(rigid) * bodyInLink.linear().transpose();
        try {
            model.addLink(settings);
        } catch (const std::invalid_argument& error) {
            refuse("has the marker " + Scene::describe(marker) +
                   " the model refuses: " + error.what());
        }
        mass += rigid.mass;
    }
    if (!(mass > 0.0)) refuse("has no mass: its bodies are not built");
    return model;
}

}  // namespace Tumbra::CharacterModel
