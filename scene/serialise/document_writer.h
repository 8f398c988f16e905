#pragma once

#include <string>

#include "scene/serialise/json_writer.h"

// The scene document "tumbra-1.0".
namespace Tumbra::Serialise {

/// Sends TmPreExportEvent now to every entity with a TmExportMessageComponent,
/// from the last of that storage to the first.
void emitPreExport();

/// Sends TmPreExportEvent to every tagged entity, last first, brings the
/// written components up to date with the properties
/// (`updateWrittenComponents`), then returns the whole document. `animation` adds the recorded animation of every
/// exported solver; the other two flags have no effect.
std::string toJson(bool, bool animation, bool);

/// Writes the document as one top-level object: "schema", "context",
/// "entities", "animation" when asked for, "info" and "ui". Only the first
/// flag has an effect.
void _Serialise(JsonWriter& writer, bool animation, bool, bool);

}  // namespace Tumbra::Serialise
