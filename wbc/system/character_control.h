#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "core/ecs/entity.h"
#include "wbc/control/control_state.h"
#include "wbc/control/tasks.h"
#include "wbc/multibody/data.h"
#include "wbc/multibody/model.h"

// What the records of wbc/system/wbc_components.h point to. Lengths are
// physics units of the solver's space.
namespace Tumbra::WbcControl {

/// An end effector the program tracks or pushes on: the link of its marker
/// and the marker's body frame in that link's frame.
struct Binding {
    ecs::entity effector = ecs::null;
    int link = 0;
    Eigen::Isometry3d bodyInLink = Eigen::Isometry3d::Identity();
};

/// Which posture weight of the character a velocity entry takes.
enum class PostureWeight : std::uint8_t {
    kExternal,      ///< the floating root's, which no joint drives
    kFeet,          ///< of a link with a contact
    kControllable,  ///< of any other joint
};

/// The end effectors of a character's program.
struct Bindings {
    std::vector<Binding> poses;          ///< of type "Position", in member order
    std::vector<Binding> contacts;       ///< of types "Contact Point" and "Contact Area"
    std::vector<PostureWeight> posture;  ///< per velocity entry
};

/// A character under whole-body control.
struct CharacterControl {
    explicit CharacterControl(Multibody::Model character)
        : model(std::move(character)), scratch(model), state(model) {}

    Multibody::Model model;   ///< the character's, with the solver's gravity
    Multibody::Data scratch;  ///< evaluations beside the steps
    Control::ControlState state;
    Control::ControlProblem problem;  ///< of the frame being simulated
    Eigen::VectorXd q;                ///< configuration now
    Eigen::VectorXd v;                ///< velocity now
};

/// The control of one fetched frame.
struct FrameRecord {
    std::int32_t frame = -1;
    Eigen::VectorXd q;
    Eigen::VectorXd v;
    Control::ControlMemory memory;
};

/// One record per frame index since the last reset.
struct FrameRecords {
    std::vector<FrameRecord> frames;
};

}  // namespace Tumbra::WbcControl
