#include "scene/entities/entity_printer.h"

#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "scene/entities/names.h"

namespace Tumbra::Scene {

std::string describe(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) return "TmNull";
    const std::string where =
        TmRegistry.all_of<TmNameComponent>(entity) ? getPath(entity) : getName(entity);
    return where + " <" + std::to_string(ecs::to_integral(entity)) + ">";
}

}  // namespace Tumbra::Scene

namespace Tumbra::ecs {

std::ostream& operator<<(std::ostream& stream, entity value) {
    return stream << Scene::describe(value);
}

}  // namespace Tumbra::ecs
