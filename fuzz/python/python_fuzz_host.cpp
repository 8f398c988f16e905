#include "fuzz/python/python_fuzz_host.h"

#include "core/api/lifecycle.h"
#include "core/api/logging.h"
#include "core/api/python.h"

namespace {

constexpr const char* kRestrict = R"(import builtins
_taken = ("__import__", "open", "input", "breakpoint", "help", "exit", "quit", "getattr",
          "setattr", "delattr", "vars", "globals", "locals", "eval", "exec", "compile",
          "tick", "draw", "flush", "operator")
__builtins__ = {name: value for name, value in vars(builtins).items() if name not in _taken}
for _name in [name for name in globals() if not name.startswith("__")]:
    del globals()[_name]
del _name
)";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TmSetLoggingOutStream(TmDebug());
    TmSetLoggingErrorStream(TmDebug());
    if (TmInit(nullptr, TmContextState::kExecutingScript) != TmStatus::kSuccess ||
        TmExecutePython(kRestrict) != TmStatus::kSuccess)
        __builtin_trap();
    return 0;
}

namespace TumbraFuzz {

int runInput(const std::uint8_t* data, std::size_t size, void (*run)(const std::string& text)) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find("__") != std::string::npos) return -1;
    run(text);
    (void)TmPythonClearBuffer();
    return 0;
}

}  // namespace TumbraFuzz
