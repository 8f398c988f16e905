#pragma once

#include <cstdint>

namespace Tumbra::Qp {

/// The outcome of the last init or hotstart of a Problem.
enum class Status : std::uint8_t {
    kNotSolved,       ///< neither init nor hotstart has run
    kOptimal,         ///< the solution satisfies every constraint within the tolerance
    kInfeasible,      ///< no point satisfies the constraints within the tolerance
    kIterationLimit,  ///< stopped at the iteration limit before the solution
    kBadInput,        ///< missing or non-finite data, or a Hessian that is not convex
};

/// The name of the status, for messages: "optimal", "infeasible" and so on.
const char* statusName(Status status);

}  // namespace Tumbra::Qp
