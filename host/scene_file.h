#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "core/host/host_interface.h"

// The sample host opens scene files of the format "tumbra-1.0" itself,
// reading them through the library's read interface. It builds the solvers
// and markers of the file: their names, hierarchy and membership, shapes,
// joint limits, rest matrices, colours and every numeric, boolean, vector and
// matrix setting their components share with the archetypes' properties.
// Environments (whose geometry the format does not hold), constraints,
// groups, tracks and cameras are left out.
namespace Sample {

/// Opens the scene file: the file of that name, or else the library's
/// compiled-in file of that name ("manikin.tmb"). Makes the first solver of
/// the file the current scene and returns it; null, said on standard error,
/// when the file cannot be read, is no "tumbra-1.0" document or holds no
/// solver.
Tumbra::ecs::entity openSceneFile(Tumbra::Host::Interface& host, const std::string& fname);

}  // namespace Sample
