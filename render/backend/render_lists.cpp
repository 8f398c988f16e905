#include "render/backend/render_lists.h"

#include "render/backend/backend_state.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

/// Appends to the list of the value's layer; a layer above kFront is dropped.
template <typename T>
void appendToLayer(std::vector<T> (&lists)[kLayerCount], const T& value) {
    const auto index = static_cast<std::size_t>(value.layer);
    if (index < kLayerCount) lists[index].push_back(value);
}

}  // namespace

RenderLists& renderLists() {
    return backendState().lists;
}

void addShaded(const RenderItem& item) {
    renderLists().shaded.push_back(item);
}

void addWireframe(const RenderItem& item) {
    renderLists().wireframe.push_back(item);
}

void addLimit(const RenderItem& item) {
    renderLists().limits.push_back(item);
}

void addToCombinedOutline(const RenderItem& item) {
    renderLists().combinedOutline.push_back(item);
}

void addOutline(const RenderItem& item) {
    appendToLayer(renderLists().outlines, item);
}

void addImmediateFilled(const RenderItem& item) {
    if (item.color.a < 1.0f)
        appendToLayer(renderLists().immediateFilledTransparent, item);
    else
        appendToLayer(renderLists().immediateFilled, item);
}

void addImmediateShaded(const RenderItem& item) {
    renderLists().shaded.push_back(item);
}

void addGhostFrames(const std::vector<std::vector<RenderItem>>& frames) {
    std::vector<std::vector<RenderItem>>& ghosts = renderLists().ghostFrames;
    ghosts.insert(ghosts.end(), frames.begin(), frames.end());
}

void addLine(const Line& line) {
    appendToLayer(renderLists().lines, line);
}

const std::vector<RenderItem>& getShadedRenderItems() {
    return renderLists().shaded;
}

const std::vector<RenderItem>& getWireframeRenderItems() {
    return renderLists().wireframe;
}

const std::vector<RenderItem>& getLimitRenderItems() {
    return renderLists().limits;
}

const std::vector<RenderItem>& getCombinedOutlineRenderItems() {
    return renderLists().combinedOutline;
}

const std::vector<std::vector<RenderItem>>& getGhostFrameRenderItems() {
    return renderLists().ghostFrames;
}

const std::vector<RenderItem>& getOutlineRenderItems(TmRenderLayer layer) {
    return ofLayer(renderLists().outlines, layer);
}

const std::vector<RenderItem>& getImmediateFilledRenderItems(TmRenderLayer layer) {
    return ofLayer(renderLists().immediateFilled, layer);
}

const std::vector<RenderItem>& getImmediateFilledTransparentRenderItems(TmRenderLayer layer) {
    return ofLayer(renderLists().immediateFilledTransparent, layer);
}

const std::vector<Line>& getLines(TmRenderLayer layer) {
    return ofLayer(renderLists().lines, layer);
}

void clearRenderLists() {
    RenderLists& lists = renderLists();
    lists.shaded.clear();
    lists.allShaded.clear();
    lists.wireframe.clear();
    lists.limits.clear();
    lists.combinedOutline.clear();
    lists.ghostFrames.clear();
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        lists.outlines[layer].clear();
        lists.immediateFilled[layer].clear();
        lists.immediateFilledTransparent[layer].clear();
        lists.lines[layer].clear();
    }
}

}  // namespace Tumbra::Renderer3D::Backend
