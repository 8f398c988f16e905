#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "scene/archetype/archetype_of.h"

class TmProperty;

namespace Tumbra {

namespace Host {
class Interface;
}

/// A fracture cluster: an input mesh split into rigid pieces, one per
/// connected island, glued by breakable joints. The pieces live in the
/// cluster's TmClusterPieces; no piece entities are made.
class TmCluster final : public TmArchetypeOf<TmArchetype::kCluster> {
public:
    /// The base entity with the cluster's 20 components in their order.
    ecs::entity create(const std::string& name) const override;
    /// "enabled" switches the pieces' bodies in and out of the simulation;
    /// "scene" stores the solver and flags its members; the mesh, glue and
    /// material properties ask for a physics rebuild. Others do nothing.
    void onPropertyChanged(TmPropertyChangedEvent event) const override;
    /// "meshState", "transformState" and "startState", each storing 0 and
    /// answering kSuccess (a disabled cluster's "startState" answers kSuccess
    /// untouched); kIgnored for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
    /// Releases the pieces' bodies, joints and materials; kSuccess.
    TmStatus preDestructor(ecs::entity entity) const override;

    /// The scale and rest pose from "inputMatrix": a uniform rescale of a
    /// uniform split rescales the pieces in place, any other scale change
    /// splits the mesh again; then every piece's rest pose follows.
    static void computeTransformState(ecs::entity entity, Host::Interface& host);
    /// Glue settings, colour, hue shift, kinematic flag and collision group
    /// (0 with "selfCollide", else the entity index + 256) at every frame;
    /// the material only at a relative frame below 1.
    static void computeStartState(ecs::entity entity, Host::Interface& host);
    /// Splits "inputMesh" placed by "inputGeometryMatrix" and the cluster's
    /// scale into pieces (mesh_split.cpp).
    static void computeMeshState(ecs::entity entity, Host::Interface& host);
    /// Fills each piece's material from the cluster's properties, friction,
    /// contact stiffness (when not negative) and damping scaled by the
    /// piece colour's red, green and blue.
    static void scaleMaterialValues(ecs::entity entity, const Host::Interface& host);
};

}  // namespace Tumbra
