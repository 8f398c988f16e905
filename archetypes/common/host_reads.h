#pragma once

#include "archetypes/common/ranged_reads.h"
#include "core/ecs/entity.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"

// Property reads through the host interface that several archetypes share.
namespace Tumbra::Reads {

/// Reads the integer "inputStart" and drops it: the read brings the
/// entity's members up to date first.
inline void pullMembers(const Host::Interface& host, ecs::entity entity) {
    (void)host.getInteger(entity, "inputStart");
}

/// The scalar property inside the schema's range, narrowed to float.
inline float scalar(const Host::Interface& host, ecs::entity entity, const char* name) {
    return static_cast<float>(rangedScalar(host, entity, name));
}

/// The matrix property without its scale (Tumbra::Math::descaleMatrix).
inline Math::Matrix4d descaledMatrix(const Host::Interface& host, ecs::entity entity,
                                     const char* name) {
    return Math::descaleMatrix(host.getMatrix(entity, name));
}

}  // namespace Tumbra::Reads
