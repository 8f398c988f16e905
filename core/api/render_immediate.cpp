#include "core/api/render_immediate.h"

#include "core/context/initialised.h"
#include "render/backend/immediate/immediate.h"
#include "render/backend/projections.h"

namespace Immediate = Tumbra::Renderer3D::Immediate;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector2d;
using Tumbra::Math::Vector3d;
using Tumbra::Math::Vector4d;

void TmRenderImmediateBox(const Matrix4d& matrix, const Vector3d& extents) {
    Immediate::Box(matrix, extents);
}

void TmRenderImmediateBoxFilled(const Matrix4d& matrix, const Vector3d& extents) {
    Tumbra::Context::requireInitialised(__func__);
    Immediate::BoxFilled(matrix, extents);
}

void TmRenderImmediateBoxOutline(const Matrix4d& matrix, const Vector3d& extents) {
    Immediate::BoxOutline(matrix, extents);
}

void TmRenderImmediateBoxShaded(const Matrix4d& matrix, const Vector3d& extents) {
    Immediate::BoxShaded(matrix, extents);
}

void TmRenderImmediateCapsuleFilled(const Matrix4d& matrix, double radius, double halfLength) {
    Immediate::CapsuleFilled(matrix, radius, halfLength);
}

void TmRenderImmediateLine(const Vector3d& start, const Vector3d& end) {
    Immediate::Line(start, end);
}

void TmRenderImmediateLines(const std::vector<Vector3d>& points) {
    Immediate::Lines(points);
}

void TmRenderImmediateSphere(const Vector3d& centre, float radius) {
    Immediate::Sphere(centre, radius);
}

void TmRenderImmediateSphereFilled(const Vector3d& centre, float radius) {
    Immediate::SphereFilled(centre, radius);
}

void TmRenderImmediateSphereShaded(const Vector3d& centre, float radius) {
    Immediate::SphereShaded(centre, radius);
}

void TmRenderImmediateSphereOutline(const Vector3d& centre, float radius) {
    Immediate::SphereOutline(centre, radius);
}

void TmRenderImmediateCircle(const Vector3d& centre, float radius) {
    Tumbra::Context::requireInitialised(__func__);
    Immediate::Circle(centre, radius);
}

void TmRenderImmediateCircleFilled(const Matrix4d& matrix, float radius) {
    Immediate::CircleFilled(matrix, radius);
}

void TmRenderImmediateSetMatrix(const Matrix4d& matrix) {
    Immediate::setMatrix(matrix);
}

Matrix4d TmRenderImmediateGetMatrix() {
    return Immediate::getMatrix();
}

void TmRenderImmediateSetColor(std::uint32_t color) {
    Immediate::setColor(color);
}

std::uint32_t TmRenderImmediateGetColor() {
    return Immediate::getColor();
}

void TmRenderImmediateSetLineThickness(float thickness) {
    Immediate::setLineThickness(thickness);
}

float TmRenderImmediateGetLineThickness() {
    return Immediate::getLineThickness();
}

void TmRenderImmediateSetLayer(TmRenderLayer layer) {
    Immediate::setLayer(layer);
}

TmRenderLayer TmRenderImmediateGetLayer() {
    return Immediate::getLayer();
}

Vector2d TmRenderWorldToViewport(const Vector4d& point) {
    return Tumbra::Render::worldToViewport(point);
}

Vector2d TmRenderWorldToViewport(const Vector3d& point) {
    return Tumbra::Render::worldToViewport(point);
}

Vector3d TmRenderGetViewAxis(const Matrix4d& matrix) {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Render::getViewAxis(matrix);
}

double TmRenderGetDrawScale(Tumbra::ecs::entity entity) {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Render::getDrawScale(entity);
}
