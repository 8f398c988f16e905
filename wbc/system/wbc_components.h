#pragma once

#include <memory>

// The records of a character's whole-body control. Free of Eigen, so that
// every layer above may name them; wbc/system/character_control.h holds
// what they point to.

namespace Tumbra {

namespace WbcControl {
struct Bindings;
struct CharacterControl;
struct FrameRecords;
}  // namespace WbcControl

/// Which end effectors the character's program tracks and pushes on, and
/// where on its model: built by WBCSystem::reset and again after an end
/// effector's type changed. Null until a reset found a model.
struct WbcProblemDescriptionComponent {
    std::shared_ptr<WbcControl::Bindings> bindings;
};

/// The character's program and the state it steps: its model,
/// configuration, tasks and the solver they hot-start. Null until a reset
/// built it.
struct WbcQpProblemComponent {
    double tolerance = 1e-6;  ///< of a violated constraint in the solver
    std::shared_ptr<WbcControl::CharacterControl> control;
};

/// What the character's control was at each fetched frame, to go on from
/// exactly there after a restore. Null until a reset.
struct WbcProblemListComponent {
    std::shared_ptr<WbcControl::FrameRecords> frames;
};

}  // namespace Tumbra

/// Tag of a character whose control records exist.
struct WbcIsInitialised {};

/// Tag of a character whose control problem must be built again.
struct EndEffectorChanged {};
