#pragma once

// The components the scene writer reads, brought up to date with the
// properties before writing.
namespace Tumbra::Serialise {

/// Evaluates, through the writer's host while it is the one installed
/// (`writerHostInstalled`), the "startState" of every entity
/// that asks for the pre-export event and of every track, solvers aside: these
/// computations copy the entity's properties into the components written, as
/// the next frame would. A solver's own start state builds its physics world
/// and is not run; its settings are read as they are written (entity_writer.h).
void updateWrittenComponents();

}  // namespace Tumbra::Serialise
