#include "archetypes/solver/post_process/shape_frame.h"

#include "core/math/rotation.h"
#include "core/math/transform.h"

namespace Tumbra::PostProcess {

Math::Matrix4d shapeFrame(const TmGeometryDescriptionComponent& shape,
                          const TmScaleComponent& scale) {
    return Math::translationMatrix(Math::transformVector(scale.matrix, shape.offset)) *
           Math::toMatrix(shape.rotation);
}

}  // namespace Tumbra::PostProcess
