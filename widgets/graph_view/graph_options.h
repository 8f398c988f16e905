#pragma once

#include <imgui.h>

#include <cstdint>

namespace UI {

/// What a graph view shows and how its layout is spaced. Lengths marked
/// "unscaled" are multiplied by px at every layout.
struct GraphOptions {
    bool vertices = true;
    bool externalEdges = true;  ///< edges between nodes of different entities
    bool internalEdges = true;  ///< edges between nodes of one entity
    bool clusters = true;       ///< an outline around each entity's nodes
    /// A graph node is laid out only with at least this many incoming edges.
    std::int32_t minIncoming = 1;
    ImVec2 labelMargin{0.0f, 0.0f};  ///< added to a label's size: the node's box (scaled)
    float nodeSize = 5.0f;           ///< unscaled
    float nodeDistance = 140.0f;     ///< unscaled
    float layerDistance = 200.0f;    ///< unscaled
    float closeZoom = 0.3f;          ///< above it: internal edges, dots, entity names
    float realCloseZoom = 0.6f;      ///< above it: labelled boxes
};

/// A highlight that fades; a new entry starts at 1.
struct Highlight {
    float value = 1.0f;
};

}  // namespace UI
