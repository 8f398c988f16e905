#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/api/python.h"
#include "fuzz/fuzz_library.h"

// What the Python harnesses share: the library started with its Python made
// harmless to run random text in. "__main__" holds nothing of the script
// package, and code run there finds no import, file, input, reflection or
// power built-ins. Inputs holding "__" are skipped, so that no dunder
// attribute leads back to what was taken away, and so are those holding "**"
// or "<<": 10 ** 10 ** 80 runs for ever by design. This keeps random
// mutations off the file system and standard input; it is no sandbox for
// crafted input.
namespace TumbraFuzz {

inline constexpr const char* kRestrictPython = R"(import builtins
_taken = ("__import__", "open", "input", "breakpoint", "help", "exit", "quit", "getattr",
          "setattr", "delattr", "vars", "globals", "locals", "eval", "exec", "compile", "pow",
          "tick", "draw", "flush", "operator")
__builtins__ = {name: value for name, value in vars(builtins).items() if name not in _taken}
for _name in [name for name in globals() if not name.startswith("__")]:
    del globals()[_name]
del _name
)";

/// Starts the library once with the restricted Python.
inline void startPython() {
    startLibrary();
    if (TmExecutePython(kRestrictPython) != TmStatus::kSuccess) std::abort();
}

/// Runs `run` on the input as text, then empties the console buffer; -1 (not
/// to be kept in the corpus) for an input that is skipped, else 0.
template <typename Run>
int runPython(const std::uint8_t* data, std::size_t size, Run run) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* skipped : {"__", "**", "<<"})
        if (text.find(skipped) != std::string::npos) return -1;
    run(text);
    (void)TmPythonClearBuffer();
    return 0;
}

}  // namespace TumbraFuzz
