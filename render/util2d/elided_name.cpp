#include "render/util2d/elided_name.h"

#include "core/context/entity_names.h"

namespace Tumbra::Util2D {

namespace {
constexpr std::size_t kLongest = 30;  ///< characters
constexpr std::string_view kEllipsis = "...";
}  // namespace

std::string elidedName(ecs::entity entity) {
    const std::string name = TmName(entity);
    if (name.size() <= kLongest) return name;
    return std::string(kEllipsis) + name.substr(name.size() - (kLongest - kEllipsis.size()));
}

}  // namespace Tumbra::Util2D
