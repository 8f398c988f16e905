#pragma once

#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/enums.h"

namespace Tumbra::Scene {

/// The entity's world matrix as its solver last produced it: the output
/// buffer's transform at the sample frame times the entity's scale matrix,
/// with kSuccess. Every failure warns on the "Scene" logger and answers:
/// - an entity that is not alive: the identity, kInvalid;
/// - one in no solver: the identity, kSceneError (in several: the first,
///   with a warning);
/// - a disabled one: the identity, kDisabled;
/// - a failed rest matrix: the identity, kFailure;
/// - an empty output buffer, an output sample not yet written or one that
///   lacks the entity: the rest matrix, kUninitialised.
/// The status pointer may be null.
Math::Matrix4d finalMatrix(ecs::entity entity, TmStatus* status = nullptr);

}  // namespace Tumbra::Scene
