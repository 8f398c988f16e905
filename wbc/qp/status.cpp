#include "wbc/qp/status.h"

#include <array>

namespace Tumbra::Qp {

const char* statusName(Status status) {
    constexpr std::array<const char*, 5> kNames{"not solved", "optimal", "infeasible",
                                                "iteration limit", "bad input"};
    const auto index = static_cast<std::size_t>(status);
    return index < kNames.size() ? kNames[index] : "unknown";
}

}  // namespace Tumbra::Qp
