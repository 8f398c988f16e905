#pragma once

#include <vector>

#include "core/shared/enums.h"
#include "render/backend/line.h"
#include "render/backend/render_item.h"

// The lists of the frame being built. The scene renderer appends to them
// (each call stores a copy and never fails), the frame preparation orders and
// culls them, the OpenGL passes read them, and the frame clears them. The
// references the getters give stay valid until the frame is cleared.
namespace Tumbra::Renderer3D::Backend {

/// The number of render layers (kBehind, kInside, kFront).
inline constexpr std::size_t kLayerCount = 3;

/// The list of a layer among per-layer lists; a layer above kFront gives an
/// empty list.
template <typename T>
const std::vector<T>& ofLayer(const std::vector<T> (&lists)[kLayerCount], TmRenderLayer layer) {
    static const std::vector<T> kEmpty;
    const auto index = static_cast<std::size_t>(layer);
    return index < kLayerCount ? lists[index] : kEmpty;
}

/// The lit list (drawn into the G-buffer, and the shadow casters).
void addShaded(const RenderItem& item);
/// The wireframe list, all layers together.
void addWireframe(const RenderItem& item);
/// The limit gizmos.
void addLimit(const RenderItem& item);
/// The outline drawn around all of its items at once.
void addToCombinedOutline(const RenderItem& item);
/// The outline list of the item's layer; an item of a layer above kFront is
/// dropped.
void addOutline(const RenderItem& item);
/// The filled immediate list of the item's layer: the transparent one when
/// its colour's alpha is below 1, else the opaque one. A layer above kFront
/// is dropped.
void addImmediateFilled(const RenderItem& item);
/// The lit immediate items, drawn with the lit list (to which they go).
void addImmediateShaded(const RenderItem& item);
/// One list per ghost frame, appended in order.
void addGhostFrames(const std::vector<std::vector<RenderItem>>& frames);
/// The thick lines of the line's layer; a layer above kFront is dropped.
void addLine(const Line& line);

const std::vector<RenderItem>& getShadedRenderItems();
const std::vector<RenderItem>& getWireframeRenderItems();
const std::vector<RenderItem>& getLimitRenderItems();
const std::vector<RenderItem>& getCombinedOutlineRenderItems();
/// The ghost-frame lists in the order added.
const std::vector<std::vector<RenderItem>>& getGhostFrameRenderItems();
/// The lists of one layer; a layer above kFront gives an empty list.
const std::vector<RenderItem>& getOutlineRenderItems(TmRenderLayer layer);
const std::vector<RenderItem>& getImmediateFilledRenderItems(TmRenderLayer layer);
const std::vector<RenderItem>& getImmediateFilledTransparentRenderItems(TmRenderLayer layer);
const std::vector<Line>& getLines(TmRenderLayer layer);

/// The lists themselves, for the frame preparation.
struct RenderLists {
    /// The lit items as submitted; once the frame is prepared, the visible ones.
    std::vector<RenderItem> shaded;
    /// Once the frame is prepared, every lit item of the frame, visible or
    /// not: the shadow casters point into it.
    std::vector<RenderItem> allShaded;
    std::vector<RenderItem> wireframe;
    std::vector<RenderItem> limits;
    std::vector<RenderItem> combinedOutline;
    std::vector<std::vector<RenderItem>> ghostFrames;
    std::vector<RenderItem> outlines[kLayerCount];
    std::vector<RenderItem> immediateFilled[kLayerCount];
    std::vector<RenderItem> immediateFilledTransparent[kLayerCount];
    std::vector<Line> lines[kLayerCount];
};
RenderLists& renderLists();

/// Empties every list (their capacity stays for the next frame).
void clearRenderLists();

}  // namespace Tumbra::Renderer3D::Backend
