#pragma once

// The context calls of the plotting library the interface was written
// against. Our plots draw into Dear ImGui's draw lists and keep no context
// of their own, so these do nothing; the 2D renderer calls them where that
// library wants its context made and released.
namespace ImPlot {

inline void CreateContext() {}
inline void DestroyContext() {}

}  // namespace ImPlot
