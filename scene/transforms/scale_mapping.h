#pragma once

#include "core/ecs/entity.h"
#include "core/math/types.h"

// Between the application's scale and a solver's physical scale. The factor
// s is the solver's `sceneScale` (physical units per scene unit), or 1 when
// the scene argument is not a solver; a factor of 0 never divides.
namespace Tumbra::Scene {

/// v / s; the zero vector when s is 0.
Math::Vector3d toRenderScale(const Math::Vector3d& v, ecs::entity scene);
/// v · s; the zero vector when s is 0.
Math::Vector3d toPhysicalScale(const Math::Vector3d& v, ecs::entity scene);
/// The matrix with its translation divided by s; unchanged when s is 0.
Math::Matrix4d toRenderScale(Math::Matrix4d m, ecs::entity scene);
/// The matrix with its translation multiplied by s; the identity when s is 0.
Math::Matrix4d toPhysicalScale(const Math::Matrix4d& m, ecs::entity scene);

/// Not implemented: says so on the warning stream at every call and returns
/// the matrix unchanged.
Math::Matrix4d mapToPhysics(const Math::Matrix4d& m, ecs::entity scene);
/// The solver's rest matrix times the matrix; the scene may be null, for the
/// current scene.
Math::Matrix4d mapToRender(const Math::Matrix4d& m, ecs::entity scene);

}  // namespace Tumbra::Scene
