#pragma once

#include <cstdint>
#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/enums.h"

// The exported immediate-mode drawing and viewport projections. Each
// TmRenderImmediate export calls the Tumbra::Renderer3D::Immediate function of
// the same name (the state accessors with a lower-case first letter); the
// projections call the Tumbra::Render function of the same name. The queued
// primitives are drawn with the next scene the renderer submits.

TM_API void TmRenderImmediateBox(const Tumbra::Math::Matrix4d& matrix,
                                 const Tumbra::Math::Vector3d& extents);
TM_API void TmRenderImmediateBoxFilled(const Tumbra::Math::Matrix4d& matrix,
                                       const Tumbra::Math::Vector3d& extents);
TM_API void TmRenderImmediateBoxOutline(const Tumbra::Math::Matrix4d& matrix,
                                        const Tumbra::Math::Vector3d& extents);
TM_API void TmRenderImmediateBoxShaded(const Tumbra::Math::Matrix4d& matrix,
                                       const Tumbra::Math::Vector3d& extents);
/// A filled capsule along the matrix's X axis of the radius and half length.
TM_API void TmRenderImmediateCapsuleFilled(const Tumbra::Math::Matrix4d& matrix, double radius,
                                           double halfLength);
TM_API void TmRenderImmediateLine(const Tumbra::Math::Vector3d& start,
                                  const Tumbra::Math::Vector3d& end);
/// Segments between the points taken in pairs.
TM_API void TmRenderImmediateLines(const std::vector<Tumbra::Math::Vector3d>& points);
TM_API void TmRenderImmediateSphere(const Tumbra::Math::Vector3d& centre, float radius);
TM_API void TmRenderImmediateSphereFilled(const Tumbra::Math::Vector3d& centre, float radius);
TM_API void TmRenderImmediateSphereShaded(const Tumbra::Math::Vector3d& centre, float radius);
TM_API void TmRenderImmediateSphereOutline(const Tumbra::Math::Vector3d& centre, float radius);
/// A wireframe circle facing the camera.
TM_API void TmRenderImmediateCircle(const Tumbra::Math::Vector3d& centre, float radius);
TM_API void TmRenderImmediateCircleFilled(const Tumbra::Math::Matrix4d& matrix, float radius);

TM_API void TmRenderImmediateSetMatrix(const Tumbra::Math::Matrix4d& matrix);
TM_API Tumbra::Math::Matrix4d TmRenderImmediateGetMatrix();
/// Red in the lowest byte, alpha in the highest, each byte divided by 255.
TM_API void TmRenderImmediateSetColor(std::uint32_t color);
/// Packed as for TmRenderImmediateSetColor.
TM_API std::uint32_t TmRenderImmediateGetColor();
/// Pixels.
TM_API void TmRenderImmediateSetLineThickness(float thickness);
TM_API float TmRenderImmediateGetLineThickness();
TM_API void TmRenderImmediateSetLayer(TmRenderLayer layer);
TM_API TmRenderLayer TmRenderImmediateGetLayer();

/// Viewport pixels (x right, y down) of a world point; (-1, -1) behind the camera.
TM_API Tumbra::Math::Vector2d TmRenderWorldToViewport(const Tumbra::Math::Vector4d& point);
TM_API Tumbra::Math::Vector2d TmRenderWorldToViewport(const Tumbra::Math::Vector3d& point);
/// The dot products of the matrix's axes with the camera's view direction.
TM_API Tumbra::Math::Vector3d TmRenderGetViewAxis(const Tumbra::Math::Matrix4d& matrix);
/// The option "scale" times the entity's drawable draw scale.
TM_API double TmRenderGetDrawScale(Tumbra::ecs::entity entity);
