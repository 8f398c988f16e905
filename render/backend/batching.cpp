#include "render/backend/batching.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "render/backend/line_offsets.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

/// Appends the items that pass `use` as in createDrawCommands.
template <typename Use>
void batchByMesh(const std::vector<RenderItem>& items, std::vector<DrawCommand>& commands,
                 std::vector<Instance>& instances, Use use) {
    commands.clear();
    instances.clear();
    std::unordered_map<std::int32_t, std::size_t> commandOfMesh;
    for (const RenderItem& item : items) {
        if (!use(item)) continue;
        const auto [found, added] = commandOfMesh.try_emplace(item.meshIndex, commands.size());
        if (added)
            commands.push_back({item.meshIndex, 1, static_cast<std::uint32_t>(instances.size()),
                                item.primitiveMode});
        else
            ++commands[found->second].instanceCount;
        instances.push_back(instanceOf(item));
    }
}

}  // namespace

void sortRenderItemsByMeshIndex(std::vector<RenderItem>& items) {
    std::sort(items.begin(), items.end(),
              [](const RenderItem& a, const RenderItem& b) { return a.meshIndex < b.meshIndex; });
}

Instance instanceOf(const RenderItem& item, int offsetX, int offsetY) {
    Instance instance;
    const Math::Matrix4f model(item.modelMatrix);
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            instance.model[std::size_t(column * 4 + row)] = model[column][row];
    instance.color = {item.color.r, item.color.g, item.color.b, item.color.a};
    instance.offsetX = offsetX;
    instance.offsetY = offsetY;
    return instance;
}

void createDrawCommands(const std::vector<RenderItem>& items, std::vector<DrawCommand>& commands,
                        std::vector<Instance>& instances) {
    batchByMesh(items, commands, instances, [](const RenderItem&) { return true; });
}

void createDrawCommandsByRenderLayer(const std::vector<RenderItem>& items,
                                     std::vector<DrawCommand>& commands,
                                     std::vector<Instance>& instances, TmRenderLayer layer) {
    batchByMesh(items, commands, instances,
                [layer](const RenderItem& item) { return item.layer == layer; });
}

void createLineDrawCommands(const std::vector<RenderItem>& items,
                            std::vector<DrawCommand>& commands, std::vector<Instance>& instances,
                            TmRenderLayer layer) {
    commands.clear();
    instances.clear();
    // The items of each (mesh, mode) batch, batches in order of first appearance.
    std::vector<std::vector<const RenderItem*>> batches;
    std::unordered_map<std::uint64_t, std::size_t> batchOfKey;
    for (const RenderItem& item : items) {
        if (item.layer != layer) continue;
        const std::uint64_t key =
            std::uint64_t(std::uint32_t(item.meshIndex)) << 16 | std::uint64_t(item.primitiveMode);
        const auto [found, added] = batchOfKey.try_emplace(key, batches.size());
        if (added) batches.emplace_back();
        batches[found->second].push_back(&item);
    }
    for (const std::vector<const RenderItem*>& batch : batches) {
        DrawCommand command{batch.front()->meshIndex, 0,
                            static_cast<std::uint32_t>(instances.size()),
                            batch.front()->primitiveMode};
        for (const RenderItem* item : batch)
            for (const std::array<int, 2>& offset :
                 lineOffsets(wholePixelThickness(item->lineThickness)))
                instances.push_back(instanceOf(*item, offset[0], offset[1]));
        command.instanceCount = static_cast<std::uint32_t>(instances.size()) - command.baseInstance;
        commands.push_back(command);
    }
}

}  // namespace Tumbra::Renderer3D::Backend
