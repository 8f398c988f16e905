#pragma once

#include <array>
#include <vector>

// The screen offsets a line of some thickness is drawn at: the 1-pixel line
// is repeated once per offset, and the copies together are that thick.
namespace Tumbra::Renderer3D::Backend {

/// The thickest line, pixels.
inline constexpr int kMaxLineThickness = 20;

/// The whole-pixel offsets (x right, y up) that fill a disc `thickness`
/// pixels across: (0, 0) alone for 1; a thickness below 1 counts as 1 and
/// one above kMaxLineThickness as kMaxLineThickness.
const std::vector<std::array<int, 2>>& lineOffsets(int thickness);

/// The thickness of a line width in pixels: rounded to whole pixels, and at
/// least 1.
int wholePixelThickness(float pixels);

}  // namespace Tumbra::Renderer3D::Backend
