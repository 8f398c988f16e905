#pragma once

#include <cstdint>
#include <vector>

// The screen offsets an outline of a given thickness is drawn at: every
// whole-pixel offset whose length rounds to the thickness (a ring around the
// silhouette), never (0, 0).
namespace Tumbra::Renderer3D::Backend {

/// The thickest outline, pixels.
inline constexpr int kMaxOutlineThickness = 20;
/// The edge of the packed table, texels.
inline constexpr int kOutlineOffsetTableSize = 128;

/// The number of offsets of thickness t (pixels); t below 1 counts as 1,
/// above 20 as 20.
int getOutlineOffsetsCount(int t);

/// The 128 x 128 table of two signed bytes per texel (x then y, pixels),
/// rows first: column t - 1 holds the offsets of thickness t, one per row,
/// `getOutlineOffsetsCount(t)` rows; the rest is zero.
const std::vector<std::int8_t>& getPackedOutlineOffsetData();

}  // namespace Tumbra::Renderer3D::Backend
