#include "render/drawables/immediate_flush.h"

#include <ostream>

#include "core/logging/output_streams.h"
#include "core/util/saturate.h"
#include "render/backend/immediate/immediate.h"
#include "render/backend/render_lists.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer3D {

namespace {

using Type = RenderItem::PrimitiveType;

enum class Destination { kFilled, kShaded, kOutline, kWireframe, kOther };

Destination destinationOf(Type type) {
    switch (type) {
    case Type::kBoxFilled:
    case Type::kCylinderFilled:
    case Type::kCircleFilled:
    case Type::kConeFilled:
    case Type::kSphereFilled:
        return Destination::kFilled;
    case Type::kBoxShaded:
    case Type::kCylinderShaded:
    case Type::kConeShaded:
    case Type::kSphereShaded:
        return Destination::kShaded;
    case Type::kBoxOutline:
    case Type::kCylinderOutline:
    case Type::kConeOutline:
    case Type::kSphereOutline:
    case Type::kHuman:
        return Destination::kOutline;
    case Type::kBoxWire:
    case Type::kCylinderWire:
    case Type::kCircleWire:
    case Type::kConeWire:
    case Type::kSphereWire:
        return Destination::kWireframe;
    default:
        return Destination::kOther;
    }
}

/// The command's points placed by the item's model matrix, as a line.
Line lineOf(const ImmediateCommand& command, const RenderItem& item) {
    Line line;
    line.points.reserve(command.data.vertices.size());
    for (const Vertex& vertex : command.data.vertices) {
        const Math::Vector4d p =
            item.modelMatrix *
            Math::Vector4d(
                Math::Vector3d(vertex.position[0], vertex.position[1], vertex.position[2]), 1.0);
        line.points.push_back({float(p.x), float(p.y), float(p.z)});
    }
    line.color = item.color;
    line.layer = item.layer;
    line.thickness = saturated(double{Util2D::px(item.lineThickness)});  // NaN or huge too
    return line;
}

void dispatch(const ImmediateCommand& command, const Math::Matrix4d& matrix) {
    RenderItem item = command.item;
    item.modelMatrix = matrix * item.modelMatrix;
    switch (destinationOf(item.primitiveType)) {
    case Destination::kFilled:
        Backend::addImmediateFilled(item);
        return;
    case Destination::kShaded:
        Backend::addImmediateShaded(item);
        return;
    case Destination::kOutline:
        Backend::addOutline(item);
        return;
    case Destination::kWireframe:
        Backend::addWireframe(item);
        return;
    case Destination::kOther:
        break;
    }
    if (item.primitiveMode == TmPrimitiveMode::kLines) {
        Backend::addLine(lineOf(command, item));
        return;
    }
    if (std::ostream* warning = _TmWarning())
        *warning << "Ignoring immediate primitive type " << unsigned(item.primitiveType) << '\n';
}

}  // namespace

void submitImmediate(const Math::Matrix4d& matrix) {
    for (const ImmediateCommand& command : Immediate::queue()) dispatch(command, matrix);
    Immediate::clear();
}

}  // namespace Tumbra::Renderer3D
