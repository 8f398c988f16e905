#pragma once

#include <Python.h>

#include <string>

#include "python/embedded/new_ref.h"

namespace Tumbra::PythonEmbedded {

/// Source text and its code object, compiled again only when the text or
/// filename changes, so that text run every frame is compiled once. Host
/// thread only, with the interpreter lock held; must be cleared (or
/// destroyed) before the runtime is finalised.
class CompiledSource {
public:
    /// The code of `source` compiled under `filename`, as `compile` gives it
    /// (borrowed: valid until the next call or `clear`). Throws as `compile`;
    /// a failed compile keeps nothing.
    PyObject* code(const std::string& source, const char* filename);

    /// Drops the code object.
    void clear();

private:
    std::string source_;
    std::string filename_;
    PythonRAII::PyNewRef code_;
};

}  // namespace Tumbra::PythonEmbedded
