#include "scene/dot/scene_to_dot.h"

#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"

namespace Tumbra::Scene {

TmStatus toDot(const std::filesystem::path& path, TmGraphType type) {
    const TmDirectedGraph& graph =
        type == TmGraphType::kDependencyGraph
            ? static_cast<const TmDirectedGraph&>(TmGlobals->get<TmDependencyGraph>())
            : TmGlobals->get<TmSceneGraph>();
    const TmStatus status = graph.toDot(path);
    if (status == TmStatus::kSuccess)
        Logging::log(TmLoggingLevel::kInfo, TmLoggingName::kScene)
            << "Wrote " << path.string() << std::endl;
    return status;
}

}  // namespace Tumbra::Scene
