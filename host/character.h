#pragma once

#include <string>
#include <vector>

#include "core/ecs/entity.h"

// The sample host's character: about fifteen markers (boxes, capsules and
// spheres for pelvis, spine, head, arms and legs), parented, with joint
// limits and drives, above an environment ground, under one solver.
namespace Sample {

struct Character {
    Tumbra::ecs::entity solver{Tumbra::ecs::null};
    Tumbra::ecs::entity ground{Tumbra::ecs::null};
    std::vector<Tumbra::ecs::entity> markers;  ///< parents before children
};

/// A square ground of the sample host's size under the solver, as an
/// environment member; null when a step failed (said on standard error).
Tumbra::ecs::entity addGround(Tumbra::ecs::entity solver);

/// Builds the character through the host interface; markers empty when a
/// step failed (said on standard error).
Character buildCharacter();

/// One more character under the solver, on its ground, `lift` cm above where
/// the first one starts.
Character addCharacter(Tumbra::ecs::entity solver, Tumbra::ecs::entity ground, double lift);

/// The output pose of every marker at one frame, as frames.csv rows
/// (frame, marker path, translation x y z in cm, rotation quaternion w x y z).
std::vector<std::string> frameRows(const Character& character, int frame);

/// Sets the host's frame and evaluates the solver there, as a host does
/// before it reads output matrices or draws.
void showFrame(Tumbra::ecs::entity solver, int frame);
void showFrame(const Character& character, int frame);

/// How far the lowest shape of the character reaches below the ground, cm,
/// at the frame last shown; 0 when none does.
double deepestBelowGround(const Character& character);

/// Whether every marker rests at or above the ground and inside its joint
/// limits (radians, with a tolerance); says what is wrong on standard error.
bool restsInsideLimits(const Character& character);

}  // namespace Sample
