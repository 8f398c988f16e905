#pragma once

namespace Tumbra::Context {

/// Creates the context singletons of the registry, default-constructed, in
/// their fixed order; each type must not exist yet.
void createSingletons();

}  // namespace Tumbra::Context
