#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/color.h"
#include "core/shared/enums.h"
#include "render/backend/primitive_mode.h"

namespace Tumbra::Renderer3D {

/// One thing to draw this frame: a mesh of the back end with its matrices,
/// colour and layer, its fields in their fixed order.
struct RenderItem {
    /// The built-in primitive an immediate-mode item draws; kNone for scene
    /// drawables and for lines, which bring their own vertices.
    enum class PrimitiveType : std::uint16_t {
        kNone = 0,              ///< a scene drawable, or a line
        kBoxWire = 1,           ///< wireframe box
        kBoxFilled = 2,         ///< box in a flat colour
        kBoxOutline = 3,        ///< outline around a box's silhouette
        kBoxShaded = 4,         ///< lit box
        kCylinderWire = 9,      ///< wireframe cylinder
        kCylinderFilled = 10,   ///< cylinder in a flat colour
        kCylinderOutline = 11,  ///< outline around a cylinder's silhouette
        kCylinderShaded = 12,   ///< lit cylinder
        kCircleWire = 13,       ///< wireframe circle
        kCircleFilled = 14,     ///< disc in a flat colour
        kConeWire = 15,         ///< wireframe cone
        kConeFilled = 16,       ///< cone in a flat colour
        kConeOutline = 17,      ///< outline around a cone's silhouette
        kConeShaded = 18,       ///< lit cone
        kSphereWire = 19,       ///< wireframe sphere
        kSphereFilled = 20,     ///< sphere in a flat colour
        kSphereOutline = 21,    ///< outline around a sphere's silhouette
        kSphereShaded = 22,     ///< lit sphere
        kHuman = 23,            ///< outline of the stock human
    };

    std::int32_t meshIndex = -1;  ///< -1 for none
    TmPrimitiveMode primitiveMode = TmPrimitiveMode::kTriangles;
    PrimitiveType primitiveType = PrimitiveType::kNone;
    std::uint16_t lit = 1;  ///< 0 draws the colour unlit
    Math::Matrix4d normalMatrix{1.0};
    Math::Matrix4d modelMatrix{1.0};  ///< model to world
    Math::Matrix4d thirdMatrix{1.0};  ///< for the submitter's own use
    /// Line width in pixels; for outlines the outline width.
    float lineThickness = 1.0f;
    TmColor color{0.0f, 1.0f, 1.0f, 1.0f};
    /// Four flag bytes whose meaning belongs to the submitters.
    std::array<std::uint8_t, 4> flags{0, 1, 1, 1};
    std::int32_t value = 0;      ///< for the submitter's own use
    std::uint8_t kinematic = 0;  ///< 1 for a kinematic body
    std::string name = "unnamed";
    ecs::entity entity{ecs::null};
    /// Model-space bounds (minimum, maximum corner); both zero when not
    /// given, and then the mesh's own bounds stand for them.
    std::array<float, 3> boundsMin{};
    std::array<float, 3> boundsMax{};
    TmRenderLayer layer = TmRenderLayer::kInside;
};

}  // namespace Tumbra::Renderer3D
