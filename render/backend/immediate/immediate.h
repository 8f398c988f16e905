#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"
#include "core/shared/color.h"
#include "core/shared/enums.h"
#include "render/backend/immediate/immediate_command.h"

// The immediate-mode queue: primitives queued by scripts, gizmos and the
// scene drawables, each with the state (matrix, colour, line thickness,
// layer) current when it was queued; the state persists until changed (the
// back end's `destroy` starts queue and state anew with the rest of its
// state). The scene renderer turns the queue into render items and clears
// it. Host thread only.
namespace Tumbra::Renderer3D::Immediate {

/// The commands queued since the last clear, in order.
const std::vector<ImmediateCommand>& queue();
/// Empties the queue, releasing each command's buffers.
void clear();

/// The model matrix the following primitives are placed with (identity at
/// start).
void setMatrix(const Math::Matrix4d& matrix);
const Math::Matrix4d& getMatrix();

/// The colour of the following primitives (white at start).
void setColor(const TmColor& color);
/// The same from a packed colour: red in the lowest byte, then green, blue
/// and alpha in the highest, each byte divided by 255.
void setColor(std::uint32_t packed);
/// The colour packed the same way, each channel clamped to 0..1, scaled by
/// 255 and rounded (so that a packed colour set reads back unchanged).
std::uint32_t getColor();

/// The thickness of the following lines and outlines, pixels (1 at start).
void setLineThickness(float pixels);
float getLineThickness();

/// The layer of the following primitives (kInside at start).
void setLayer(TmRenderLayer layer);
TmRenderLayer getLayer();

/// A box of the given full edge lengths (its local axes' units) centred at
/// the matrix's origin: wireframe, filled, outlined or lit. A filled box
/// becomes an outlined one while the render state's display style is
/// wireframe.
void Box(const Math::Matrix4d& matrix, const Math::Vector3d& extents);
void BoxFilled(const Math::Matrix4d& matrix, const Math::Vector3d& extents);
void BoxOutline(const Math::Matrix4d& matrix, const Math::Vector3d& extents);
void BoxShaded(const Math::Matrix4d& matrix, const Math::Vector3d& extents);

/// A filled capsule along the matrix's X axis: the cylinder from -halfLength
/// to +halfLength and a sphere of the radius at each end, queued as one
/// filled cylinder and two filled spheres.
void CapsuleFilled(const Math::Matrix4d& matrix, double radius, double halfLength);

/// A cone along the matrix's X axis, its base of the radius at -halfLength
/// and its apex at +halfLength: wireframe, filled, outlined or lit.
void Cone(const Math::Matrix4d& matrix, double radius, double halfLength);
void ConeFilled(const Math::Matrix4d& matrix, double radius, double halfLength);
void ConeOutline(const Math::Matrix4d& matrix, double radius, double halfLength);
void ConeShaded(const Math::Matrix4d& matrix, double radius, double halfLength);

/// One line segment.
void Line(const Math::Vector3d& start, const Math::Vector3d& end);
/// Line segments between the points taken in pairs (an odd last point is
/// left out).
void Lines(const std::vector<Math::Vector3d>& points);

/// A sphere: wireframe, filled, lit or outlined.
void Sphere(const Math::Vector3d& centre, float radius);
void SphereFilled(const Math::Vector3d& centre, float radius);
void SphereShaded(const Math::Vector3d& centre, float radius);
void SphereOutline(const Math::Vector3d& centre, float radius);

/// A wireframe circle about the centre (placed by the current matrix) in the
/// plane facing the camera of the render state; the radius is not scaled by
/// the matrix.
void Circle(const Math::Vector3d& centre, float radius);
/// A filled disc of the radius in the matrix's YZ plane, facing its +X.
void CircleFilled(const Math::Matrix4d& matrix, float radius);

/// The outline of the stock human (about 180 units tall, feet at the
/// origin, Y up) scaled by `size`.
void Human(const Math::Matrix4d& matrix, double size);

}  // namespace Tumbra::Renderer3D::Immediate
