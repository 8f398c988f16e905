#pragma once

#include <cstdint>

#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "render/backend/render_item.h"

// The render item a submitter starts a body's item from. Pure.
namespace Tumbra::Renderer3D {

/// The transpose of the model's inverse, rounded to float precision.
Math::Matrix4d normalMatrixOf(const Math::Matrix4d& model);

/// An item of the entity's mesh at `model` (its normal matrix from it), drawn
/// as `mode`; every other field the record's default.
RenderItem bodyItem(ecs::entity entity, std::int32_t meshIndex, const Math::Matrix4d& model,
                    TmPrimitiveMode mode);

}  // namespace Tumbra::Renderer3D
