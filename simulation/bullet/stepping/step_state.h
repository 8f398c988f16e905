#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/buffers/entity_map.h"
#include "core/components/transform_component.h"
#include "core/ecs/entity.h"
#include "simulation/bullet/stepping/packed_points.h"

namespace Tumbra::Physics {

class Scene;

/// What a scene carries from one step into the next: the exact transforms
/// and velocities of its bodies (a sample holds their actor poses, which
/// round the mass-frame conversion), their sleeping timers, and the contact
/// points with the impulses the next step starts from. Kept for every
/// fetched frame, so packed: each part is shared with the state of the frame
/// before when it did not change (bodies asleep, joints unbroken).
struct FrameState {
    /// A body's transform: the rows of its basis, then its origin.
    using Transform = std::array<btScalar, 12>;
    /// A body's motion: its transform, linear velocity and angular velocity.
    using Motion = std::array<btScalar, 18>;
    /// A body's state. Its transform is kept apart unless a restore through
    /// the simulation sample puts the body back bit for bit (the state then
    /// knows it by its fingerprint); its interpolation motion, which a step
    /// leaves equal to its own, is kept apart where it differs.
    struct BodyState {
        std::array<btScalar, 6> velocity;  ///< linear, then angular
        btScalar deactivationTime;
        std::uint64_t fingerprint;  ///< of the transform's bits
        ecs::entity entity;
        std::uint32_t transform;      ///< in `transforms`, or kNone
        std::uint32_t interpolation;  ///< in `interpolations`, or kNone: the own motion
        std::int16_t activationState;
        std::uint16_t kinematic;  ///< 0 or 1
        static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    };
    static_assert(sizeof(BodyState) == 80, "compared as bytes: no padding");
    /// The bodies by entity, with the transforms and interpolations kept apart.
    struct Bodies {
        std::vector<BodyState> states;
        std::vector<Transform> transforms;
        std::vector<Motion> interpolations;
    };
    /// One manifold's place: the entities of its two bodies in order and its
    /// number of points.
    struct ManifoldState {
        ecs::entity body0;
        ecs::entity body1;
        std::uint32_t points;
    };
    /// The manifolds' points as the next step reads them: without the world
    /// positions and friction directions it sets before it reads them.
    struct Contacts {
        std::vector<ManifoldState> manifolds;  ///< in the dispatcher's order
        PackedPoints points;                   ///< of the manifolds in turn
    };
    /// The joints of one entity, in the scene's order: whether each had broken.
    struct EntityJoints {
        ecs::entity entity;
        std::uint32_t first;  ///< in `broken`
        std::uint32_t count;
    };
    struct JointBreaks {
        std::vector<EntityJoints> entities;  ///< by entity
        std::vector<bool> broken;
    };

    std::shared_ptr<const Bodies> bodies;
    std::shared_ptr<const Contacts> contacts;
    std::shared_ptr<const JointBreaks> joints;
};

/// Room that captures reuse from frame to frame for the bodies and the
/// joints' breaks: gathered there first, they are allocated only when they
/// differ from the frame before's, in no more room than they need.
struct CaptureScratch {
    struct JointEntry {
        ecs::entity entity;
        bool broken;
    };
    FrameState::Bodies bodies;
    std::vector<JointEntry> joints;  ///< in the scene's order
    FrameState::JointBreaks breaks;
};

/// What a restore through the simulation sample sets the bodies' poses
/// from: the sample's transforms (scene units) and the solver's scene scale.
struct SampledPoses {
    const TmEntityMap<TmTransformComponent>& transforms;
    double sceneScale;
};

/// The scene's state now; the parts that did not change since `before` are
/// shared with it. Given the sampled poses, the state leaves out the
/// transforms that a restore through them gives back bit for bit.
FrameState capture(Scene& scene, const FrameState* before = nullptr,
                   const SampledPoses* sampled = nullptr);
/// The same, gathered in `scratch`.
FrameState capture(Scene& scene, CaptureScratch& scratch, const FrameState* before,
                   const SampledPoses* sampled);

/// Brings the scene into the state the same way whatever it went through
/// before, so that two scenes given one state step on alike, bit for bit
/// (and as a scene that kept its own broadphase since it held the state):
/// the bodies enter a fresh broadphase in the scene's order with their
/// recorded transforms, velocities and timers (a body kinematic now keeps
/// only its transforms: its velocity comes from its targets); when the state
/// holds contact points, the pairs and their contacts are found, with every
/// pair that held points though its bounds be apart now (the step's bounds,
/// swept over the bodies' motion, may overlap again) and every pair whose
/// bodies sleep (their points wait for a wake), and each manifold that the
/// state holds for the same two bodies (the n-th of theirs) takes its
/// points. Bodies the state
/// does not hold, or that were moved since (beyond the rounding of a pose
/// set through the actor frame), keep theirs; those whose velocities or
/// sleep differ from the state's were given input since (a push, a force,
/// a wake-up, a put to sleep): they take their recorded transforms and keep
/// their velocities and sleep.
void apply(Scene& scene, const FrameState& state);

/// The bodies where the state left them (as `apply` finds them), asleep or
/// awake as it had them, take its sleeping timers and states, which their
/// poses, velocities and sleep set through the simulation sample do not give
/// back: input given to them then shows.
void applySleep(Scene& scene, const FrameState& state);

/// The entities' joints broken or whole as the state had them; the joint
/// components say so.
void applyJointBreaks(Scene& scene, const FrameState& state);

/// The states a scene's fetched frames left, by frame, and the one the next
/// frame starts from.
class FrameHistory {
public:
    /// Keeps the scene's state as the one frame `frame` left, which the
    /// simulation sample holds the poses of; the next frame starts from it.
    /// A frame just restored keeps the state it had (the restored bodies are
    /// only that state rounded through their poses).
    void keep(std::uint64_t frame, Scene& scene, const SampledPoses& sampled);
    /// The next frame starts from the state frame `frame` left, when it was
    /// kept; else from whatever the scene holds then.
    void resumeAt(std::uint64_t frame);
    /// The next frame starts from whatever the scene holds then (its bodies
    /// were moved by other means, so their contacts are stale).
    void resumeFromScene();
    /// Bodies entered or left the broadphase: the next frame starts from a
    /// fresh one.
    void broadphaseChanged() { continuing_ = false; }
    /// A frame starts stepping: what was restored is left behind.
    void started() {
        restored_ = kNone;
        stepped_ = true;
    }
    /// The state the next frame starts from, or null for the scene's own.
    const FrameState* resumeState() const {
        return resume_ < frames_.size() && frames_[resume_].bodies ? &frames_[resume_] : nullptr;
    }
    /// Whether the scene holds the state the next frame starts from, as the
    /// frame before stepped it: nothing restored, moved or added since.
    bool continuing() const { return continuing_; }

private:
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};
    std::vector<FrameState> frames_;  ///< by frame; one not kept holds no parts
    std::uint64_t resume_ = kNone;    ///< the frame the next starts from
    CaptureScratch scratch_;
    std::uint64_t restored_ = kNone;  ///< the frame restored since the last step
    bool stepped_ = false;            ///< a frame stepped since the last keep
    bool continuing_ = false;
};

}  // namespace Tumbra::Physics
