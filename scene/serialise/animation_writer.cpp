#include "scene/serialise/animation_writer.h"

#include "core/math/transform.h"
#include "scene/serialise/value_writers.h"

namespace Tumbra::Serialise {

namespace {

/// Writes one member per map entry, keyed by entity, its value by `entry`.
template <typename T, typename Entry>
void writeMap(JsonWriter& writer, const char* name, const TmEntityMap<T>& map, Entry entry) {
    writer.Key(name);
    writer.StartObject();
    for (const auto& [entity, value] : map) {
        writer.Key(entityToString(entity).c_str());
        writer.StartObject();
        entry(value);
        writer.EndObject();
    }
    writer.EndObject();
}

}  // namespace

_PosRot toPosRot(const Math::Matrix4d& matrix) {
    return {Math::Vector3d(matrix[3]), Math::rotation(matrix)};
}

JsonWriter& operator<<(JsonWriter& writer, const _PosRot& value) {
    writer.StartObject();
    member(writer, "pos", value.pos);
    member(writer, "rot", value.rot);
    writer.EndObject();
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmAnimationSample& value) {
    writer.StartObject();
    writeMap(writer, "kinematics", value.transforms, [&](const TmTransformComponent& transform) {
        member(writer, "value", toPosRot(transform.matrix));
    });
    writeMap(writer, "drives", value.drives, [&](const TmDriveComponent& drive) {
        member(writer, "slerp", drive.slerp);
        member(writer, "linearStiffness", drive.linearStiffness);
        member(writer, "angularStiffness", drive.angularStiffness);
        member(writer, "linearDamping", drive.linearDamping);
        member(writer, "angularDamping", drive.angularDamping);
        member(writer, "linearAmount", drive.linearAmount);
        member(writer, "angularAmountTwist", drive.angularAmountTwist);
        member(writer, "angularAmountSwing", drive.angularAmountSwing);
        member(writer, "acceleration", drive.acceleration);
    });
    writeMap(writer, "limits", value.limits, [&](const TmLimitComponent& limit) {
        member(writer, "x", limit.x);
        member(writer, "y", limit.y);
        member(writer, "z", limit.z);
    });
    writeMap(writer, "distanceJoints", value.distanceJoints,
             [&](const TmDistanceJointComponent& joint) {
                 member(writer, "minimum", joint.minimum);
                 member(writer, "maximum", joint.maximum);
                 member(writer, "scale", joint.scale);
                 member(writer, "stiffness", joint.stiffness);
                 member(writer, "damping", joint.damping);
             });
    writer.Key("fields");
    writer.StartObject();
    writer.EndObject();
    writeMap(writer, "joints", value.jointAnimations,
             [&](const TmJointAnimation& joint) { member(writer, "influence", joint.influence); });
    writer.EndObject();
    return writer;
}

}  // namespace Tumbra::Serialise
