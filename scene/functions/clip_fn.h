#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/enums.h"
#include "scene/animation/clip_animation.h"
#include "scene/animation/tangent_pair.h"

/// The editing and evaluation of one clip's keyframe animation (its
/// TmClipAnimation) and the notes it plays: a handle, copied by value, owning
/// nothing. A channel is the animation of one property of a target entity,
/// one curve per element index: 0 for a scalar, 0 to 2 for a vector, 0 to 15
/// for a matrix (column i / 4, row i mod 4). The curves of a channel are
/// visited in ascending index order. Absent tangents are kLinear with x and
/// y 0. Edits mark nothing dirty and send no event.
///
/// "Creating" operations add the target and channel entries (and the curve
/// they name) when absent; "finding" ones add nothing and answer kIgnored (or
/// false) for what is absent. The clip entity must carry TmClipAnimation.
class TM_API TmClipFn {
public:
    using Tangent = Tumbra::CurveEval::Tangent;

    explicit TmClipFn(Tumbra::ecs::entity clip) : clip(clip) {}

    /// The clip's note members (member order, enabled or not) sounding at t
    /// (frames): start < t and either t <= end or start == end.
    std::vector<Tumbra::ecs::entity> ls(double t) const;

    /// The clip's animation, by reference.
    TmClipAnimation& getTargets() const;
    /// Creating: the target's entry, by reference.
    TmClipTarget& getTarget(Tumbra::ecs::entity target) const;
    bool hasTarget(Tumbra::ecs::entity target) const;
    bool hasChannel(Tumbra::ecs::entity target, const std::string& channel) const;
    /// Finding: whether that curve (any curve without an index) has a key
    /// within 1e-6 of t.
    bool hasKeyframe(Tumbra::ecs::entity target, const std::string& channel, double t,
                     std::optional<unsigned long> index = std::nullopt) const;

    /// Creating: a key on the curve of the index (0 when none); the curve's
    /// status. A key within 1e-6 of t takes the value and keeps its tangents.
    TmStatus setKeyframe(Tumbra::ecs::entity target, const std::string& channel, double t,
                         double value, std::optional<unsigned long> index = std::nullopt,
                         std::optional<Tangent> tanIn = std::nullopt,
                         std::optional<Tangent> tanOut = std::nullopt) const;
    /// Creating: keys on curves 0 to 2; kFailure when any curve failed.
    TmStatus setKeyframe(Tumbra::ecs::entity target, const std::string& channel, double t,
                         const Tumbra::Math::Vector3d& value,
                         std::optional<Tangent> tanIn = std::nullopt,
                         std::optional<Tangent> tanOut = std::nullopt) const;
    /// Creating: keys on curves 0 to 15; kFailure when any curve failed.
    TmStatus setKeyframe(Tumbra::ecs::entity target, const std::string& channel, double t,
                         const Tumbra::Math::Matrix4d& value,
                         std::optional<Tangent> tanIn = std::nullopt,
                         std::optional<Tangent> tanOut = std::nullopt) const;

    /// Finding: moves the keys of that curve (the curve's status) or of every
    /// curve (kFailure when any failed, a curve without keys included) by
    /// `delta` frames.
    TmStatus offset(Tumbra::ecs::entity target, const std::string& channel, double delta,
                    std::optional<unsigned long> index = std::nullopt) const;
    /// Creating the channel: both tangents of key `key` on every curve;
    /// kFailure when any curve lacks that key.
    TmStatus setInterpolation(Tumbra::ecs::entity target, const std::string& channel, int key,
                              Tangent tanIn, Tangent tanOut) const;
    /// Creating the channel: the tangents of key `key` on the first curve
    /// that has it, else two kLinear tangents.
    TmTangentPair getInterpolation(Tumbra::ecs::entity target, const std::string& channel,
                                   int key) const;
    /// Creating the channel: the index of the key closest to t on the first
    /// curve with keys; -1 when no curve has any.
    int indexAtTime(Tumbra::ecs::entity target, const std::string& channel, double t) const;

    /// Finding: removes the key within 1e-6 of t from that curve (its status)
    /// or, without an index, from every curve (removeAllKeyframes). A curve
    /// left without keys is removed, then a channel left without curves, then
    /// a target left without channels.
    TmStatus removeKeyframe(Tumbra::ecs::entity target, const std::string& channel, double t,
                            std::optional<unsigned long> index = std::nullopt) const;
    /// Finding: removes the key at t from every curve, kFailure when any
    /// curve had none, then prunes as removeKeyframe does.
    TmStatus removeAllKeyframes(Tumbra::ecs::entity target, const std::string& channel,
                                double t) const;

    /// Curve `index` at t, or the target property's static element.
    double evaluate(Tumbra::ecs::entity target, const std::string& channel, double t,
                    int index) const;
    /// The channel's curves 0 to 2 at t, or the property's static vector.
    Tumbra::Math::Vector3d evaluateVector(Tumbra::ecs::entity target, const std::string& channel,
                                          double t) const;
    /// The channel's matrix at t, or the property's static matrix. Not
    /// re-entrant (TmClipChannel::evaluateMatrix).
    Tumbra::Math::Matrix4d evaluateMatrix(Tumbra::ecs::entity target, const std::string& channel,
                                          double t) const;

    /// Element i of the entity's property `name`, evaluated: a Boolean 1 or
    /// 0, an Integer or Enum as double, Scalar, Linear, Angular and Time
    /// values (i 0), 3-vectors (i 0 to 2), colours (0 to 3 for r, g, b, a),
    /// matrices (0 to 15). std::domain_error name + " does not exist", +
    /// " not animatable" (String, Mesh, Field, Entity) or + " was unexpected,
    /// this is a bug"; std::out_of_range "Out of range" for another i.
    static double _getStaticScalar(Tumbra::ecs::entity entity, const std::string& name, int i);
    /// The entity's Scalar3, Linear3 or Angular3 property, evaluated;
    /// std::domain_error name + " does not exist" or + " not a vector property".
    static Tumbra::Math::Vector3d _getStaticVector(Tumbra::ecs::entity entity,
                                                   const std::string& name);
    /// The entity's matrix property, evaluated, with the property block's errors.
    static Tumbra::Math::Matrix4d getStaticMatrix(Tumbra::ecs::entity entity,
                                                  const std::string& name);

    Tumbra::ecs::entity clip;
};
