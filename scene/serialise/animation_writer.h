#pragma once

#include "core/buffers/sample_types.h"
#include "core/math/types.h"
#include "scene/serialise/json_writer.h"

// The recorded animation of a scene document.
namespace Tumbra::Serialise {

/// A position and a rotation.
struct _PosRot {
    Math::Vector3d pos{0.0};
    Math::Quaterniond rot{1.0, 0.0, 0.0, 0.0};
};

/// The matrix's translation and rotation.
_PosRot toPosRot(const Math::Matrix4d& matrix);

/// {"pos": Vector3, "rot": Quaternion}.
JsonWriter& operator<<(JsonWriter& writer, const _PosRot& value);
/// {"kinematics", "drives", "limits", "distanceJoints", "fields", "joints"},
/// each keyed by entity in the map's order; "fields" is always {}.
JsonWriter& operator<<(JsonWriter& writer, const TmAnimationSample& value);

}  // namespace Tumbra::Serialise
