#pragma once

#include <imgui.h>

#include <cfloat>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/ecs/entity.h"
#include "widgets/graph_layout/sugiyama_layout.h"
#include "widgets/graph_view/graph_options.h"

namespace UI {

/// Where a graph view looks, its last layout and its highlights. A layout
/// point p is drawn at pan + zoom * p.
struct GraphViewState {
    ImVec2 canvasTopLeft{0.0f, 0.0f};
    ImVec2 canvasSize{0.0f, 0.0f};
    ImVec2 canvasCenter{0.0f, 0.0f};
    ImVec2 canvasMin{FLT_MAX, FLT_MAX};
    ImVec2 canvasMax{FLT_MIN, FLT_MIN};
    bool interacting = false;   ///< a right or middle press began over the view
    ImVec2 extent{0.0f, 0.0f};  ///< largest node position of the layout, never below 0
    ImVec2 pan{0.0f, 0.0f};
    float zoom = 0.25f;
    float minZoom = 0.02f;
    float maxZoom = 1.5f;
    float zoomSpeed = 0.001f;  ///< per pixel of horizontal drag
    std::unique_ptr<Tumbra::drag::graph> layoutGraph;
    std::unique_ptr<Tumbra::drag::sugiyama_layout> layout;
    std::unordered_map<int, std::uint64_t> indexToNode;
    std::unordered_map<std::uint64_t, int> nodeToIndex;
    std::unordered_map<Tumbra::ecs::entity, Highlight> computedHighlights;
    std::unordered_map<int, Highlight> dirtyHighlights;  ///< by layout index
    bool dirty = true;                                   ///< lay out again at the next draw
    bool frameRequested = true;  ///< frame the whole layout at the next draw
};

}  // namespace UI
