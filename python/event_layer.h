#pragma once

// Whether engine events reach Python: the script layer switches the delivery
// on with `tumbrac.install()` at the start of its setup. Host thread only.
namespace Tumbra::PythonSystem {

/// Installs the Python event layer (publishes the handler lists and connects
/// the native handlers); true, or false doing nothing when it is installed
/// already.
bool install();

/// Removes it (drops the lists); true, or false doing nothing when it is not
/// installed.
bool uninstall();

/// True while it is installed.
bool installed();

}  // namespace Tumbra::PythonSystem
