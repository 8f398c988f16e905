#include "scene/serialise/manipulator_export.h"

#include <cstdint>

#include "core/context/manipulator_state.h"
#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "scene/serialise/document_writer.h"
#include "scene/serialise/pretty_document.h"

namespace Tumbra::Serialise {

std::string manipulatorToJson(bool) {
    const TmManipulator& manipulator = TmGlobals->get<TmManipulator>();
    // What the handlers change is what the document shows.
    emitPreExport();
    const ecs::entity solver = manipulator.solverEntity;
    return prettyDocument([&](JsonWriter& writer) {
        writer.StartObject();
        writer.Key("solverEntity");
        writer.Int(static_cast<std::int32_t>(ecs::to_integral(solver)));
        writer.Key("solverPath");
        // Every live solver carries a name.
        writer.String(
            TmRegistry.valid(solver) ? TmRegistry.get<TmNameComponent>(solver).path.c_str() : "");
        writer.EndObject();
    });
}

}  // namespace Tumbra::Serialise
