#pragma once

#include <vector>

#include "core/shared/enums.h"
#include "render/backend/draw_command.h"
#include "render/backend/instance.h"
#include "render/backend/render_item.h"

// Render items into instanced draws: one command per mesh, whose instances
// are the run of the instance list from its base instance on. The runs are
// whole only when the items are grouped by mesh index; a list joined from
// two lists must be sorted again.
namespace Tumbra::Renderer3D::Backend {

/// Sorts by ascending mesh index, in place; items of one mesh keep no order.
void sortRenderItemsByMeshIndex(std::vector<RenderItem>& items);

/// The instance of an item: its model matrix as floats, its colour, and the
/// given screen offset (pixels).
Instance instanceOf(const RenderItem& item, int offsetX = 0, int offsetY = 0);

/// Replaces `commands` and `instances`. For each item in order: a new command
/// for a mesh index not seen yet (count 1, base instance the number of
/// instances so far, the item's primitive mode), else one more instance for
/// that mesh's command; then the item's instance. Items are not filtered.
void createDrawCommands(const std::vector<RenderItem>& items, std::vector<DrawCommand>& commands,
                        std::vector<Instance>& instances);

/// The same over the items of one layer.
void createDrawCommandsByRenderLayer(const std::vector<RenderItem>& items,
                                     std::vector<DrawCommand>& commands,
                                     std::vector<Instance>& instances, TmRenderLayer layer);

/// Replaces `commands` and `instances` with the items of one layer batched
/// by mesh index and primitive mode (commands in order of first appearance,
/// each with a whole run of instances): one instance per screen offset of
/// the item's line thickness (`lineOffsets`).
void createLineDrawCommands(const std::vector<RenderItem>& items,
                            std::vector<DrawCommand>& commands, std::vector<Instance>& instances,
                            TmRenderLayer layer);

}  // namespace Tumbra::Renderer3D::Backend
