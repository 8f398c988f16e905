#pragma once

#include <filesystem>
#include <string_view>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

class TmSceneGraph;

namespace Tumbra::Dot {

/// The fill colour of an entity's node in the scene graph's drawing, by its
/// archetype: solvers "#bbffaa", groups and characters "#bbbbff", markers
/// "#eeddff", animation tracks "#66dddd", clips "#88eeee", notes "#eeaaff",
/// anything else "#77aacc".
std::string_view sceneGraphColor(ecs::entity entity);

/// Writes the scene graph as DOT: every node, labelled with its entity's name
/// and coloured by archetype (or marked "invalid_entity" when the entity is
/// gone), and every edge; then logs "Wrote <path>" on the default logger.
/// kFailure, with nothing logged but the error, when the file cannot be written.
TmStatus writeSceneGraph(const TmSceneGraph& graph, const std::filesystem::path& path);

}  // namespace Tumbra::Dot
