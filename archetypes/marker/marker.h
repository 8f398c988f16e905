#pragma once

#include <string>

#include "core/ecs/entity_registry.h"
#include "scene/archetype/archetype_of.h"

class TmProperty;

namespace Tumbra {

/// A marker: a rigid body of a character tied to a transform of the host's
/// animation, with its shape, its joint to the parent marker (limits and a
/// pose drive) and the drawing state of its gizmos.
class TmMarker final : public TmArchetypeOf<TmArchetype::kMarker> {
public:
    /// Connects the three handlers below, each once.
    TmMarker();

    /// The base entity with the marker's 49 components in their order (the
    /// limit enabled, the drive in world space) and its physics slots.
    ecs::entity create(const std::string& name) const override;
    /// "inputGeometry" or "hardGeometry" turns "cookInputGeometry" on;
    /// "parentMarker" makes the feeding marker the parent (no parent for
    /// another entity). Other names change nothing.
    void onPropertyConnected(TmPropertyConnectedEvent event) const override;
    /// "inputGeometry" or "hardGeometry" turns "cookInputGeometry" off;
    /// "parentMarker" leaves the marker without a parent.
    void onPropertyDisconnected(TmPropertyDisconnectedEvent event) const override;

    /// Computes "startState", "limitState", "meshState", "transformState",
    /// "initialState", "runtimeState" or "outputGeometry", each pulling the
    /// states it needs first, and stores the property's value: kSuccess, or
    /// kIgnored for "limitState" (which holds 5), a disabled marker's
    /// "startState" and any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;

    /// The joint to the scene-graph parent and its limits, from "limitRange"
    /// and the frames; a root marker without "useRootStiffness" gets no joint.
    static void computeLimitState(ecs::entity entity);
    /// The kinematic pose and drive target from "inputMatrix" without its
    /// scale; a new scale is stored and the mesh state computed again.
    static void computeTransformState(ecs::entity entity);
    /// The settings read once per start state: material, solver settings,
    /// mass, colour, drawing, drive; the contacts are emptied.
    static void computeInitialState(ecs::entity entity);
    /// The settings that may be animated: behaviour, stiffness, damping,
    /// contact stiffness, influence and drive.
    static void computeRuntimeState(ecs::entity entity);
    /// The shape description and the decomposition settings, reset and then
    /// read from the shape properties with their clamps. A mesh shape also
    /// gets its pieces again: from the packed "outputGeometry" when
    /// "cookInputGeometry" is off and it loads, else from "inputGeometry" and,
    /// with "useHardGeometry", "hardGeometry". A mesh shape without pieces
    /// becomes a magenta sphere. Flags the mesh, and a parent marker's mesh
    /// when either shape is a tapered capsule.
    static void computeMeshState(ecs::entity entity);
    /// Packs the cooked pieces into "outputGeometry": kSuccess; without
    /// pieces kSuccess when the property holds vertices already, else the
    /// empty mesh and kIgnored.
    static TmStatus computeOutputGeometry(ecs::entity entity, TmProperty* property);
};

/// Derives the marker's absolute scale (each |value| at least 0.0001) and
/// scale matrix from its scale value, then flags its solver's drawable and
/// its own drawable, scale and mesh (with their signals).
void onScaleChanged(ecs::registry& registry, ecs::entity entity);
/// Flags the marker's joint and drawable, then every root flag and every
/// members flag (with their signals).
void onParentChanged(ecs::registry& registry, ecs::entity entity);
/// Flags the marker's joint.
void onRemovedChanged(ecs::registry& registry, ecs::entity entity);

}  // namespace Tumbra
