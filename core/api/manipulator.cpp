#include "core/api/manipulator.h"

#include "core/context/initialised.h"
#include "simulation/manipulator/manipulator_system.h"

TmStatus TmManipulatorEnter() {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::ManipulatorSystem::enter();
}

TmStatus TmManipulatorExit() {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::ManipulatorSystem::exit();
}
