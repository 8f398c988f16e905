#pragma once

#include <imgui.h>

#include <vector>

// The outline of a graph view's cluster: the convex hull of its points.
namespace Graham {

/// By x, then y: the order in which the hull sorts its points.
bool polarOrder(const ImVec2& a, const ImVec2& b);

/// The hull by the monotone chain, as the upper chain followed by the lower
/// one and closed by the upper chain's first point again; points on a
/// straight stretch are dropped. Empty for fewer than three points or when a
/// chain comes out empty.
std::vector<ImVec2> closedHull(std::vector<ImVec2> points);

}  // namespace Graham
