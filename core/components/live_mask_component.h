#pragma once

namespace Tumbra {

/// A tag on a body's entity: masked out of Live Mode manipulation.
struct TmLiveMaskComponent {};

}  // namespace Tumbra
