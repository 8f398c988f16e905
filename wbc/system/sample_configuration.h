#pragma once

#include <Eigen/Core>

#include "core/buffers/sample_types.h"
#include "wbc/multibody/data.h"
#include "wbc/multibody/model.h"
#include "wbc/system/rbdyn_components.h"

// A character's configuration read from the poses and velocities of its
// markers in a sample, and written back into one.
namespace Tumbra::SampleConfiguration {

/// q and v of the model from the markers' transforms (poses in scene units,
/// velocities of their centres of mass in physics units per second, angular
/// velocities in rad/s, all in the solver's space). A ball joint takes the
/// rotation between its parent's joint frame and its link frame, so a
/// joint the physics let drift apart keeps only its turn. False, changing
/// nothing, when the sample lacks a marker.
bool read(const Multibody::Model& model, const RbdynGraphComponent& graph,
          const TmBufferSample& sample, double scale, Eigen::VectorXd& q, Eigen::VectorXd& v);

/// The markers' transforms of the configuration evaluated in `data`
/// (forwardKinematics and forwardVelocity done), as the physics fetch
/// records them: body poses in scene units, the velocities of the bodies'
/// centres of mass and their angular velocities. The other fields of a
/// transform the sample holds already stay as they are.
void write(const Multibody::Model& model, const RbdynGraphComponent& graph,
           const Multibody::Data& data, double scale, TmBufferSample& sample);

}  // namespace Tumbra::SampleConfiguration
