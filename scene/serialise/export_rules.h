#pragma once

#include <vector>

#include "core/ecs/entity.h"

namespace Tumbra::Host {
class Interface;
}

// Which entities a scene document holds.
namespace Tumbra::Serialise {

/// The host interface the writer asks, kept for the process from the first
/// call that finds one: the writer asks that host even after another is
/// installed.
Host::Interface* writerHost();

/// Whether the writer's host is the one installed: the computations that
/// bring components up to date ask the installed host, so the writer has
/// them run only then.
bool writerHostInstalled();

/// The export test: the entity's own "export", then the rules of its kind
/// (solvers need members; markers, constraints, joints and groups need an
/// exporting scene, and their group, bodies or members). Asks the host
/// interface current at the first call that finds one; without a host
/// nothing is exported.
bool shouldExport(ecs::entity entity);

/// Whether the entity's scene (its TmSceneComponent) is alive and exports.
bool isPartOfAnyScene(ecs::entity entity);

/// False for a soft-removed entity and for a non-solver whose scene is not
/// alive; true otherwise.
bool isAlive(ecs::entity entity);

/// The named entities that pass shouldExport and then isAlive, in the
/// packed order of the name storage.
std::vector<ecs::entity> exportList();

}  // namespace Tumbra::Serialise
