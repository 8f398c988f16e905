#include "render/backend/render_lists.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

RenderLists gLists;

/// Appends to the list of the value's layer; a layer above kFront is dropped.
template <typename T>
void appendToLayer(std::vector<T> (&lists)[kLayerCount], const T& value) {
    const auto index = static_cast<std::size_t>(value.layer);
    if (index < kLayerCount) lists[index].push_back(value);
}

}  // namespace

RenderLists& renderLists() {
    return gLists;
}

void addShaded(const RenderItem& item) {
    gLists.shaded.push_back(item);
}

void addWireframe(const RenderItem& item) {
    gLists.wireframe.push_back(item);
}

void addLimit(const RenderItem& item) {
    gLists.limits.push_back(item);
}

void addToCombinedOutline(const RenderItem& item) {
    gLists.combinedOutline.push_back(item);
}

void addOutline(const RenderItem& item) {
    appendToLayer(gLists.outlines, item);
}

void addImmediateFilled(const RenderItem& item) {
    if (item.color.a < 1.0f)
        appendToLayer(gLists.immediateFilledTransparent, item);
    else
        appendToLayer(gLists.immediateFilled, item);
}

void addImmediateShaded(const RenderItem& item) {
    gLists.shaded.push_back(item);
}

void addGhostFrames(const std::vector<std::vector<RenderItem>>& frames) {
    gLists.ghostFrames.insert(gLists.ghostFrames.end(), frames.begin(), frames.end());
}

void addLine(const Line& line) {
    appendToLayer(gLists.lines, line);
}

const std::vector<RenderItem>& getShadedRenderItems() {
    return gLists.shaded;
}

const std::vector<RenderItem>& getWireframeRenderItems() {
    return gLists.wireframe;
}

const std::vector<RenderItem>& getLimitRenderItems() {
    return gLists.limits;
}

const std::vector<RenderItem>& getCombinedOutlineRenderItems() {
    return gLists.combinedOutline;
}

const std::vector<std::vector<RenderItem>>& getGhostFrameRenderItems() {
    return gLists.ghostFrames;
}

const std::vector<RenderItem>& getOutlineRenderItems(TmRenderLayer layer) {
    return ofLayer(gLists.outlines, layer);
}

const std::vector<RenderItem>& getImmediateFilledRenderItems(TmRenderLayer layer) {
    return ofLayer(gLists.immediateFilled, layer);
}

const std::vector<RenderItem>& getImmediateFilledTransparentRenderItems(TmRenderLayer layer) {
    return ofLayer(gLists.immediateFilledTransparent, layer);
}

const std::vector<Line>& getLines(TmRenderLayer layer) {
    return ofLayer(gLists.lines, layer);
}

void clearRenderLists() {
    gLists.shaded.clear();
    gLists.allShaded.clear();
    gLists.wireframe.clear();
    gLists.limits.clear();
    gLists.combinedOutline.clear();
    gLists.ghostFrames.clear();
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        gLists.outlines[layer].clear();
        gLists.immediateFilled[layer].clear();
        gLists.immediateFilledTransparent[layer].clear();
        gLists.lines[layer].clear();
    }
}

}  // namespace Tumbra::Renderer3D::Backend
