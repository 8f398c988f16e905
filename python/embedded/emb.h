#pragma once

#include <Python.h>

#include <functional>
#include <string>

// The built-in module "emb": the stream objects that take the place of
// sys.stdout and sys.stderr and hand every write to a callback.
namespace Tumbra::emb {

/// Receives the UTF-8 text of one write.
using WriteCallback = std::function<void(const std::string& text)>;

/// The module-creation entry of "emb" (single-phase); null on failure.
PyObject* PyInit_emb();

/// Makes sys.stdout the capture object whose writes go to `callback`. The
/// first call creates the object and remembers the stream it replaces; later
/// calls only replace the callback. The runtime must run and "emb" be imported.
void set_stdout(WriteCallback callback);
/// As `set_stdout`, for sys.stderr.
void set_stderr(WriteCallback callback);

/// Puts back the stream remembered by the first `set_stdout` and drops the
/// capture object.
void reset_stdout();
/// As `reset_stdout`, for sys.stderr.
void reset_stderr();

}  // namespace Tumbra::emb
