// Expressions for TmEvalPython: compile errors, exceptions and the conversion
// of any value to text must never fault; a failure gives the empty text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/python_fuzz_library.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TumbraFuzz::startPython();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return TumbraFuzz::runPython(
        data, size, [](const std::string& expression) { (void)TmEvalPython(expression, ""); });
}
