#include "scene/dot/scene_graph_dot.h"

#include <string>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/dot/dot_file.h"
#include "scene/graph/scene_graph.h"

namespace Tumbra::Dot {

namespace {

std::string nodeAttributes(ecs::entity entity) {
    if (!TmRegistry.valid(entity))
        return R"(label="invalid_entity", style="rounded, filled", shape=ellipse)";
    return fmt::format(R"(label="{}", fillcolor="{}", style="rounded,filled", shape=ellipse)",
                       entityLabel(entity), sceneGraphColor(entity));
}

}  // namespace

std::string_view sceneGraphColor(ecs::entity entity) {
    // The first archetype that matches decides.
    static constexpr std::pair<TmArchetype, std::string_view> kColors[] = {
        {TmArchetype::kSolver, "#bbffaa"},         {TmArchetype::kGroup, "#bbbbff"},
        {TmArchetype::kMarker, "#eeddff"},         {TmArchetype::kCharacter, "#bbbbff"},
        {TmArchetype::kAnimationTrack, "#66dddd"}, {TmArchetype::kAnyClip, "#88eeee"},
        {TmArchetype::kNote, "#eeaaff"},
    };
    for (const auto& [archetype, color] : kColors)
        if (entity == archetype) return color;
    return "#77aacc";
}

TmStatus writeSceneGraph(const TmSceneGraph& graph, const std::filesystem::path& path) {
    std::ofstream out;
    if (!open(out, path)) return TmStatus::kFailure;
    line(out, 0, "digraph {");
    for (const Graph::NodeId id : graph.vertex_ids())
        line(out, 1, fmt::format("{} [{}];", id, nodeAttributes(graph.get_vertex(id).entity)));
    for (const auto& [from, to] : graph.edges())
        line(out, 1, fmt::format("{} -> {} [style=solid, color=black];", from, to));
    line(out, 0, "}");
    const TmStatus status = close(out, path);
    if (status == TmStatus::kSuccess) spdlog::info("Wrote {}", path.string());
    return status;
}

}  // namespace Tumbra::Dot
