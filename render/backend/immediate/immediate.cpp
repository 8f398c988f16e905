#include "render/backend/immediate/immediate.h"

#include <algorithm>
#include <cmath>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/backend_state.h"
#include "render/backend/immediate/builtin_meshes.h"

namespace Tumbra::Renderer3D::Immediate {

namespace {

using Type = RenderItem::PrimitiveType;

Queue& queueState() {
    return Backend::backendState().immediate;
}

Math::Matrix4d translation(const Math::Vector3d& t) {
    Math::Matrix4d m(1.0);
    m[3] = Math::Vector4d(t, 1.0);
    return m;
}

Math::Matrix4d scaling(const Math::Vector3d& s) {
    Math::Matrix4d m(1.0);
    for (int axis = 0; axis < 3; ++axis) m[axis][axis] = s[axis];
    return m;
}

/// A command with the current state and the sequence number.
ImmediateCommand& push(Type type, TmPrimitiveMode mode, const Math::Matrix4d& model) {
    Queue& state = queueState();
    ImmediateCommand& command = state.commands.emplace_back();
    command.header.sequence = static_cast<std::uint32_t>(state.commands.size() - 1);
    RenderItem& item = command.item;
    item.primitiveType = type;
    item.primitiveMode = mode;
    item.modelMatrix = model;
    item.lineThickness = state.lineThickness;
    item.color = state.color;
    item.layer = state.layer;
    if (const std::optional<BuiltInMesh> mesh = builtInMeshOf(type))
        item.meshIndex = builtInMeshIndex(*mesh);
    item.lit = type == Type::kBoxShaded || type == Type::kCylinderShaded ||
               type == Type::kConeShaded || type == Type::kSphereShaded;
    return command;
}

/// A built-in primitive of the type at the local transform.
void primitive(Type type, const Math::Matrix4d& local) {
    const std::optional<BuiltInMesh> mesh = builtInMeshOf(type);
    const bool wire = mesh && isWire(*mesh);
    push(type, wire ? TmPrimitiveMode::kLines : TmPrimitiveMode::kTriangles,
         queueState().matrix * local);
}

void box(Type type, const Math::Matrix4d& matrix, const Math::Vector3d& extents) {
    primitive(type, matrix * scaling(0.5 * extents));
}

/// A shape of radius 1 about X from -1 to 1 (cylinder, cone) at the
/// radius and half length.
void alongX(Type type, const Math::Matrix4d& matrix, double radius, double halfLength) {
    primitive(type, matrix * scaling({halfLength, radius, radius}));
}

void sphere(Type type, const Math::Vector3d& centre, float radius) {
    primitive(type, translation(centre) * scaling(Math::Vector3d(radius)));
}

std::uint32_t byteOf(float channel) {
    const float c = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    return static_cast<std::uint32_t>(std::lround(c * 255.0f));
}

/// The rotation that turns +X towards the camera of the render state, its Y
/// up on the screen.
Math::Matrix4d facingCamera() {
    const Math::Matrix4d& toWorld = TmGlobals->get<TmRenderStateComponent>().viewInverseMatrix;
    const Math::Vector3d back = Math::normalize(Math::Vector3d(toWorld[2]));
    const Math::Vector3d up = Math::normalize(Math::Vector3d(toWorld[1]));
    Math::Matrix4d rotation(1.0);
    rotation[0] = Math::Vector4d(back, 0.0);
    rotation[1] = Math::Vector4d(up, 0.0);
    rotation[2] = Math::Vector4d(Math::cross(back, up), 0.0);
    return rotation;
}

}  // namespace

const std::vector<ImmediateCommand>& queue() {
    return queueState().commands;
}

void clear() {
    queueState().commands.clear();
}

void setMatrix(const Math::Matrix4d& matrix) {
    queueState().matrix = matrix;
}

const Math::Matrix4d& getMatrix() {
    return queueState().matrix;
}

void setColor(const TmColor& color) {
    queueState().color = color;
}

void setColor(std::uint32_t packed) {
    queueState().color = TmColor::fromHex(packed);
}

std::uint32_t getColor() {
    const TmColor& c = queueState().color;
    return byteOf(c.a) << 24 | byteOf(c.b) << 16 | byteOf(c.g) << 8 | byteOf(c.r);
}

void setLineThickness(float pixels) {
    queueState().lineThickness = pixels;
}

float getLineThickness() {
    return queueState().lineThickness;
}

void setLayer(TmRenderLayer layer) {
    queueState().layer = layer;
}

TmRenderLayer getLayer() {
    return queueState().layer;
}

void Box(const Math::Matrix4d& matrix, const Math::Vector3d& extents) {
    box(Type::kBoxWire, matrix, extents);
}

void BoxFilled(const Math::Matrix4d& matrix, const Math::Vector3d& extents) {
    const bool wireframe = TmGlobals->get<TmRenderStateComponent>().displayStyle ==
                           TmRenderStateComponent::DisplayStyle::kDisplayWireFrame;
    box(wireframe ? Type::kBoxOutline : Type::kBoxFilled, matrix, extents);
}

void BoxOutline(const Math::Matrix4d& matrix, const Math::Vector3d& extents) {
    box(Type::kBoxOutline, matrix, extents);
}

void BoxShaded(const Math::Matrix4d& matrix, const Math::Vector3d& extents) {
    box(Type::kBoxShaded, matrix, extents);
}

void CapsuleFilled(const Math::Matrix4d& matrix, double radius, double halfLength) {
    alongX(Type::kCylinderFilled, matrix, radius, halfLength);
    for (const double end : {-halfLength, halfLength})
        primitive(Type::kSphereFilled,
                  matrix * translation({end, 0.0, 0.0}) * scaling(Math::Vector3d(radius)));
}

void Cone(const Math::Matrix4d& matrix, double radius, double halfLength) {
    alongX(Type::kConeWire, matrix, radius, halfLength);
}

void ConeFilled(const Math::Matrix4d& matrix, double radius, double halfLength) {
    alongX(Type::kConeFilled, matrix, radius, halfLength);
}

void ConeOutline(const Math::Matrix4d& matrix, double radius, double halfLength) {
    alongX(Type::kConeOutline, matrix, radius, halfLength);
}

void ConeShaded(const Math::Matrix4d& matrix, double radius, double halfLength) {
    alongX(Type::kConeShaded, matrix, radius, halfLength);
}

void Line(const Math::Vector3d& start, const Math::Vector3d& end) {
    ImmediateCommand& command = push(Type::kNone, TmPrimitiveMode::kLines, queueState().matrix);
    for (const Math::Vector3d& p : {start, end}) {
        const Math::Vector3f point(p);
        command.data.vertices.push_back({{point.x, point.y, point.z}, {}, {}, {}});
    }
    command.data.indices = {0, 1};
}

void Lines(const std::vector<Math::Vector3d>& points) {
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) Line(points[i], points[i + 1]);
}

void Sphere(const Math::Vector3d& centre, float radius) {
    sphere(Type::kSphereWire, centre, radius);
}

void SphereFilled(const Math::Vector3d& centre, float radius) {
    sphere(Type::kSphereFilled, centre, radius);
}

void SphereShaded(const Math::Vector3d& centre, float radius) {
    sphere(Type::kSphereShaded, centre, radius);
}

void SphereOutline(const Math::Vector3d& centre, float radius) {
    sphere(Type::kSphereOutline, centre, radius);
}

void Circle(const Math::Vector3d& centre, float radius) {
    const Math::Vector3d placed(queueState().matrix * Math::Vector4d(centre, 1.0));
    push(Type::kCircleWire, TmPrimitiveMode::kLines,
         translation(placed) * facingCamera() * scaling(Math::Vector3d(radius)));
}

void CircleFilled(const Math::Matrix4d& matrix, float radius) {
    primitive(Type::kCircleFilled, matrix * scaling(Math::Vector3d(radius)));
}

void Human(const Math::Matrix4d& matrix, double size) {
    primitive(Type::kHuman, matrix * scaling(Math::Vector3d(size)));
}

}  // namespace Tumbra::Renderer3D::Immediate
