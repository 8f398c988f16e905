#pragma once

#include <array>

// What the geometry pass leaves for the passes after it: the framebuffer
// "GBuffer" with its attachments in draw-buffer order (the fragment output
// locations of "GeometryShaded"), the lighting target, and the tile mask of
// "TileData". The view constants of a frame are the back end's
// (Tumbra::Renderer3D::Backend::getViewportData, render/backend/frame.h).
namespace Tumbra::Renderer3D::GBuffer {

inline constexpr const char* kFrameBuffer = "GBuffer";

/// Item colour rgb, alpha 1; cleared to (0, 0, 0, 1). GL_RGBA16F.
inline constexpr const char* kColor = "Color";
/// Unit world-space normal, w 1; zero rgb means no geometry. GL_RGBA16F.
inline constexpr const char* kNormal = "Normal";
/// World position xyz, w 1. GL_RGBA16F.
inline constexpr const char* kPosition = "Position";
/// View-space position xyz, w 1; not cleared. GL_RGBA32F.
inline constexpr const char* kViewSpacePosition = "ViewSpacePosition";
/// 1 for a kinematic item, else 0; cleared to 1. GL_R8.
inline constexpr const char* kKinematicMask = "KinematicMask";
/// The lit image the lighting pass writes and the wireframes draw into;
/// starts as the background. GL_RGBA16F.
inline constexpr const char* kLighting = "Lighting";

/// The geometry pass's outputs, location i at index i.
inline constexpr std::array<const char*, 5> kOutputs = {kColor, kNormal, kPosition,
                                                        kViewSpacePosition, kKinematicMask};

/// One texel per 32 x 32 screen tile: 1 where the tile holds geometry. GL_R8.
inline constexpr const char* kTileFrameBuffer = "TileData";
inline constexpr const char* kGeometryMask = "GeometryMask";

/// The lighting target's colour without a host framebuffer: RGBA.
inline constexpr std::array<float, 4> kDefaultBackground = {0.1f, 0.1f, 0.1f, 1.0f};

}  // namespace Tumbra::Renderer3D::GBuffer
