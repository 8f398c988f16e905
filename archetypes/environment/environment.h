#pragma once

#include <string>

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// A static collider of a solver made from a host mesh.
class TmEnvironment final : public TmArchetypeOf<TmArchetype::kEnvironment> {
public:
    /// The base entity with the environment's 13 components in their order
    /// and its empty shape, triangle-mesh, static-body and material slots.
    ecs::entity create(const std::string& name) const override;
    /// For "startState": an environment disabled in the interface answers
    /// kSuccess and writes nothing (its last cooked mesh and material stay).
    /// An enabled one reads its material and iterations (each clamped to
    /// 0 .. 255), its rest matrix and scale from "inputGeometryMatrix" (a new
    /// scale only when it differs by 1e-6 or more), copies "inputGeometry"
    /// into its TmMeshComponent, cooks it as a triangle mesh and stores 0.
    /// kIgnored for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
