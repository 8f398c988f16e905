#pragma once

#include "core/components/solver_component.h"
#include "core/components/solver_ui_component.h"
#include "core/ecs/entity.h"

// The solver's settings copied from its properties into its components
// through the installed host interface, each reader in a fixed order with
// its clamps. A host that cannot answer answers with its own defaults.
namespace Tumbra {

/// At every start state: "export", "enabled", "cache" and "blend" (clamped
/// to 0..1).
void _readPassiveStartStateFromHost(ecs::entity solver);

/// At every full start state: the rest matrix, the buffers back at index 0,
/// every simulation, scale, stiffness and drawing setting. Sets the
/// scale-changed flag when "sceneScale" moved by more than 0.01; the physics
/// scale is 1 / (max(sceneScale, 0.001) / cm per unit) and the physics
/// gravity "gravity" x cm per unit.
void _readActiveStartStateFromHost(ecs::entity solver);

/// At every current state that is not a cache look-up: the settings that take
/// effect frame by frame. A disabled solver reads nothing past "enabled";
/// "blend" is stored as read.
void _readCurrentStateFromHost(ecs::entity solver);

/// The settings the scene file holds, as the next full start state would read
/// them, into the given components (copies: the running simulation keeps its
/// own).
void _readSavedSettingsFromHost(ecs::entity solver, TmSolverComponent& simulation,
                                TmSolverUIComponent& ui);

}  // namespace Tumbra
