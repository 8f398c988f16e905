#pragma once

#include "core/components/solver_component.h"
#include "core/components/solver_ui_component.h"
#include "core/ecs/entity.h"

/// How the scene writer gets a solver's settings as its properties give them
/// now, as its next start state would read them, into copies of its
/// components (the running simulation keeps its own): set by the solver
/// archetype, null otherwise.
struct TmSolverSettingsReader {
    using Read = void (*)(Tumbra::ecs::entity solver, TmSolverComponent& simulation,
                          TmSolverUIComponent& ui);
    Read read = nullptr;
};
