#pragma once

#include <cstdint>
#include <memory>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "simulation/simulation_fwd.h"

/// A handle on one object of a solver's live scene: a body (a link) or a
/// joint, with the solver entity. It owns nothing. The handle is valid while
/// its object and the scene it was taken from live and the object is still
/// in that scene: a reset of the solver rebuilds the scene, after which every
/// handle taken before answers as an empty one.
class TM_API TmPhysicsFnBase {
public:
    TmPhysicsFnBase() = default;

    /// Whether the object is there to act on.
    bool isValid() const;
    /// The solver the handle was taken from; null for one made empty.
    Tumbra::ecs::entity solver() const { return solver_; }

protected:
    enum class Kind : std::uint8_t {
        kLink,   ///< a Tumbra::Physics::Body
        kJoint,  ///< a Tumbra::Physics::Joint with a D6 constraint
    };

    TmPhysicsFnBase(Kind kind, Tumbra::ecs::entity solver,
                    std::weak_ptr<Tumbra::Physics::Scene> scene, std::weak_ptr<void> object);

    /// The object while the handle is valid, else null.
    Tumbra::Physics::Body* body() const;
    Tumbra::Physics::Joint* joint() const;

private:
    Kind kind_ = Kind::kLink;
    Tumbra::ecs::entity solver_{Tumbra::ecs::null};
    std::weak_ptr<Tumbra::Physics::Scene> scene_;
    std::weak_ptr<void> object_;
};
