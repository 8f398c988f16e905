// Expressions for TmEvalPython: compile errors, exceptions and the conversion
// of any value to text must never fault; a failure gives the empty text.

#include "core/api/python.h"
#include "fuzz/python/python_fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return TumbraFuzz::runInput(
        data, size, [](const std::string& expression) { (void)TmEvalPython(expression, ""); });
}
