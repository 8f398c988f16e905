#include "core/api/manipulator.h"

#include "simulation/manipulator/manipulator_system.h"

TmStatus TmManipulatorEnter() {
    return Tumbra::ManipulatorSystem::enter();
}

TmStatus TmManipulatorExit() {
    return Tumbra::ManipulatorSystem::exit();
}
