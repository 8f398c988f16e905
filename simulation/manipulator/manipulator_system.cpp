#include "simulation/manipulator/manipulator_system.h"

#include "core/events/events.h"
#include "core/events/manipulator_events.h"

namespace Tumbra::ManipulatorSystem {

TmStatus onEntered() {
    TmEmit<TmManipulatorEnteredEvent>();
    return TmStatus::kSuccess;
}

TmStatus onExited() {
    TmEmit<TmManipulatorExitedEvent>();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::ManipulatorSystem
