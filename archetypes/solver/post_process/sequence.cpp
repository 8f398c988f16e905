#include "archetypes/solver/post_process/post_process.h"

namespace Tumbra::PostProcess {

void afterStartState(ecs::entity solver, bool frameChanged) {
    Groups(solver);
    Markers(solver);
    Joints(solver);
    Characters(solver);
    Drives(solver);
    Limits(solver);
    PinConstraints(solver);
    DistanceConstraints(solver);
    CollisionGroups(solver);
    if (frameChanged) InstrumentsReset(solver);
}

void afterCurrentState(ecs::entity solver, bool steppingForward) {
    Groups(solver);
    DistanceConstraints(solver);
    PinConstraints(solver);
    Instruments(solver, steppingForward);
}

}  // namespace Tumbra::PostProcess
