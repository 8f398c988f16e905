#pragma once

namespace Tumbra {

/// Tag of an entity that receives TmPreExportEvent before a document is written.
struct TmExportMessageComponent {};

}  // namespace Tumbra
