#pragma once

#include <Eigen/Core>

#include "core/buffers/samples.h"
#include "wbc/multibody/model.h"
#include "wbc/system/rbdyn_components.h"

// A character's configuration read from the poses and velocities of its
// markers in a simulation sample.
namespace Tumbra::SampleConfiguration {

/// q and v of the model from the markers' transforms (poses in scene units,
/// velocities of their centres of mass in physics units per second, angular
/// velocities in rad/s, all in the solver's space). A ball joint takes the
/// rotation between its parent's joint frame and its link frame, so a
/// joint the physics let drift apart keeps only its turn. False, changing
/// nothing, when the sample lacks a marker.
bool read(const Multibody::Model& model, const RbdynGraphComponent& graph,
          const TmSimulationSample& sample, double scale, Eigen::VectorXd& q, Eigen::VectorXd& v);
}  // namespace Tumbra::SampleConfiguration
