#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/components/com_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

// The records of a character's multibody model, kept beside the physics
// scene. Free of the math library's types, so that every layer above may
// name them.

namespace Tumbra {

namespace Multibody {
class Model;
struct Data;
}  // namespace Multibody

/// The character's multibody model, built by RBDynSystem::reset; null until
/// a reset succeeds and after one fails.
struct RbdynComponent {
    std::shared_ptr<const Multibody::Model> model;
};

/// The evaluation of the model at the last update: link poses and
/// velocities, inertias. Null without a model.
struct RbdynDynamicsComponent {
    std::shared_ptr<Multibody::Data> data;
};

/// The centre of mass at the last update, in physics units of the solver's
/// space; the record that fetch writes into the simulation sample.
struct RbdynComComponent {
    TmComComponent value;
};

/// A configuration of the model.
struct RbdynConfigurationComponent {
    std::int32_t frame = -1;         ///< the frame it was taken from; -1: none
    std::vector<double> positions;   ///< the configuration vector
    std::vector<double> velocities;  ///< the velocity vector
    /// Velocity of the centre of mass, physics units per second.
    Math::Vector3d comVelocity{0.0};
};

/// The character's multibody graph: one link per marker, every parent
/// before its children.
struct RbdynGraphComponent {
    std::vector<ecs::entity> markers;  ///< of each link
    std::vector<int> parents;          ///< link of each link's parent; -1 for the root
    /// Each link's frame in its marker's body frame, physics units: the
    /// joint's child frame, the identity for the root.
    std::vector<Math::Matrix4d> linkInBody;
};

/// The character's configurations, one per frame updated since the last
/// reset (index = frame; frame -1 where none was taken).
struct RbdynConfigurationListComponent {
    std::vector<RbdynConfigurationComponent> frames;
};

}  // namespace Tumbra

/// Tag of a character whose multibody records exist.
struct RbdynIsInitialised {};
