#pragma once

#include <cstdint>

// Whether what a viewport shows changed since its previous frame: its render
// state (camera, viewport and every setting copied into it), the options, and
// the scene (the frame's lists and the meshes). The noise of the passes stays
// still while nothing changes.
namespace Tumbra::Renderer3D::Backend {

/// A hash of the frame's lists as drawn (mesh, mode, matrices, colour,
/// thickness, flags, layer and bounds of every item, every line) and of the
/// meshes' generation.
std::uint64_t sceneFingerprint();

/// Compares the frame state of the render state's viewport with the one
/// recorded for it, then records the new one.
void recordFrameState(std::uint64_t scene);

/// Whether the last recorded frame state of the current viewport differed
/// from its previous one; true when nothing was recorded before it.
bool frameStateIsDirty();

}  // namespace Tumbra::Renderer3D::Backend
