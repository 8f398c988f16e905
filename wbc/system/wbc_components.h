#pragma once

#include <vector>

// Stand-ins for the records of whole-body control; the control backend
// replaces them.

namespace Tumbra {

struct WbcProblemDescriptionComponent {};

/// A character's quadratic program.
struct WbcQpProblemComponent {
    double tolerance = 1e-6;  ///< of the program's solution
};

/// A character's programs, one per frame.
struct WbcProblemListComponent {
    std::vector<WbcQpProblemComponent> frames;
};

}  // namespace Tumbra

/// Tag of a character whose control records exist.
struct WbcIsInitialised {};

/// Tag of a character whose control problem must be built again.
struct EndEffectorChanged {};
