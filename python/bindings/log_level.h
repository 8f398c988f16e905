#pragma once

namespace Tumbra::Bindings {

/// `LogLevel` on `tumbrac.logging`, exported there; made once, by the first
/// module that needs it (the host module takes it as a default). The module
/// joins the root at its own place in the submodule order.
void defineLogLevel();

}  // namespace Tumbra::Bindings
