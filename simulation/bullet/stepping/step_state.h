#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/ecs/entity.h"

namespace Tumbra::Physics {

class Scene;

/// What a scene carries from one step into the next: the exact transforms
/// and velocities of its bodies (a sample holds their actor poses, which
/// round the mass-frame conversion), their sleeping timers, and the contact
/// points with the impulses the next step starts from.
struct FrameState {
    struct BodyState {
        btTransform transform;
        btTransform interpolationTransform;
        btVector3 linearVelocity;
        btVector3 angularVelocity;
        btVector3 interpolationLinearVelocity;
        btVector3 interpolationAngularVelocity;
        int activationState = ACTIVE_TAG;
        btScalar deactivationTime = 0.0;
        bool kinematic = false;
    };
    /// One manifold's points, by the entities of its two bodies in order.
    struct ManifoldState {
        ecs::entity body0;
        ecs::entity body1;
        std::vector<btManifoldPoint> points;
    };

    std::unordered_map<ecs::entity, BodyState> bodies;
    std::vector<ManifoldState> manifolds;  ///< in the dispatcher's order
    /// Whether each joint of an entity had broken, in the scene's order.
    std::unordered_map<ecs::entity, std::vector<bool>> brokenJoints;
};

/// The scene's state now.
FrameState capture(Scene& scene);

/// Brings the scene into the state the same way whatever it went through
/// before, so that two scenes given one state step on alike, bit for bit
/// (and as a scene that kept its own broadphase since it held the state):
/// the bodies enter a fresh broadphase in the scene's order with their
/// recorded transforms, velocities and timers (a body kinematic now keeps
/// only its transforms: its velocity comes from its targets); when the state
/// holds contact points, the pairs and their contacts are found, and each manifold
/// that the state holds for the same two bodies (the n-th of theirs) takes
/// its points. Bodies the state
/// does not hold, or that were moved since (beyond the rounding of a pose
/// set through the actor frame), keep theirs.
void apply(Scene& scene, const FrameState& state);

/// The entities' joints broken or whole as the state had them; the joint
/// components say so.
void applyJointBreaks(Scene& scene, const FrameState& state);

/// The states a scene's fetched frames left, by frame, and the one the next
/// frame starts from.
class FrameHistory {
public:
    /// Keeps the scene's state as the one frame `frame` left; the next frame
    /// starts from it. A frame just restored keeps the state it had (the
    /// restored bodies are only that state rounded through their poses).
    void keep(std::uint64_t frame, Scene& scene);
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
    const FrameState* resumeState() const { return resume_.get(); }
    /// Whether the scene holds the state the next frame starts from, as the
    /// frame before stepped it: nothing restored, moved or added since.
    bool continuing() const { return continuing_; }

private:
    std::vector<std::shared_ptr<const FrameState>> frames_;
    std::shared_ptr<const FrameState> resume_;
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};
    std::uint64_t restored_ = kNone;  ///< the frame restored since the last step
    bool stepped_ = false;            ///< a frame stepped since the last keep
    bool continuing_ = false;
};

}  // namespace Tumbra::Physics
