#include "render/drawables/scene_scale_drawable.h"

#include "core/context/up_axis.h"
#include "core/math/rotation.h"
#include "render/backend/immediate/immediate.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr double kHalfTurn = 0.7071068;  ///< cos and sin of 45 degrees

}  // namespace

void submitSceneScale(float drawScale) {
    Immediate::setColor(kSceneScaleColor);
    Immediate::setLineThickness(2.0f);
    const Math::Matrix4d matrix =
        isZAxisUp() ? Math::toMatrix(Math::Quaterniond(kHalfTurn, kHalfTurn, 0.0, 0.0))
                    : Math::Matrix4d(1.0);
    Immediate::Human(matrix, 1.0 / double(drawScale));
}

}  // namespace Tumbra::Renderer3D
