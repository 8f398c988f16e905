#include "wbc/qp/status.h"

namespace Tumbra::Qp {

const char* statusName(Status status) {
    switch (status) {
    case Status::kNotSolved:
        return "not solved";
    case Status::kOptimal:
        return "optimal";
    case Status::kInfeasible:
        return "infeasible";
    case Status::kIterationLimit:
        return "iteration limit";
    case Status::kBadInput:
        return "bad input";
    }
    return "unknown";
}

}  // namespace Tumbra::Qp
