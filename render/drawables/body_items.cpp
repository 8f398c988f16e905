#include "render/drawables/body_items.h"

namespace Tumbra::Renderer3D {

Math::Matrix4d normalMatrixOf(const Math::Matrix4d& model) {
    return Math::Matrix4d(Math::Matrix4f(Math::transpose(Math::inverse(model))));
}

RenderItem bodyItem(ecs::entity entity, std::int32_t meshIndex, const Math::Matrix4d& model,
                    TmPrimitiveMode mode) {
    RenderItem item;
    item.meshIndex = meshIndex;
    item.primitiveMode = mode;
    item.modelMatrix = model;
    item.normalMatrix = normalMatrixOf(model);
    item.entity = entity;
    return item;
}

}  // namespace Tumbra::Renderer3D
