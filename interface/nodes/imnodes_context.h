#pragma once

// The context calls of the node-editor library the interface was written
// against. The interface draws no node editor, so these do nothing; the 2D
// renderer calls them where that library wants its context made, styled and
// released.
namespace ImNodes {

inline void CreateContext() {}
inline void StyleColorsDark() {}
inline void DestroyContext() {}

}  // namespace ImNodes
