#include "scene/serialise/animation_writer.h"

#include "core/math/transform.h"
#include "scene/serialise/component_writers.h"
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

/// The fields of the members, each under its name in the table.
template <auto... Members, typename C>
void writeFields(JsonWriter& writer, const C& value) {
    (writeField<Members>(writer, value), ...);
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
    using Drive = TmDriveComponent;
    writeMap(writer, "drives", value.drives, [&](const Drive& drive) {
        writeFields<&Drive::slerp, &Drive::linearStiffness, &Drive::angularStiffness,
                    &Drive::linearDamping, &Drive::angularDamping, &Drive::linearAmount,
                    &Drive::angularAmountTwist, &Drive::angularAmountSwing, &Drive::acceleration>(
            writer, drive);
    });
    using Limit = TmLimitComponent;
    writeMap(writer, "limits", value.limits, [&](const Limit& limit) {
        writeFields<&Limit::x, &Limit::y, &Limit::z>(writer, limit);
    });
    using Distance = TmDistanceJointComponent;
    writeMap(writer, "distanceJoints", value.distanceJoints, [&](const Distance& joint) {
        writeFields<&Distance::minimum, &Distance::maximum, &Distance::scale, &Distance::stiffness,
                    &Distance::damping>(writer, joint);
    });
    writer.Key("fields");
    writer.StartObject();
    writer.EndObject();
    writeMap(writer, "joints", value.jointAnimations, [&](const TmJointAnimation& joint) {
        writeFields<&TmJointAnimation::influence>(writer, joint);
    });
    writer.EndObject();
    return writer;
}

}  // namespace Tumbra::Serialise
