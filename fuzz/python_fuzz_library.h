#pragma once

#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/api/python.h"
#include "fuzz/fuzz_library.h"

// What the Python harnesses share: the library started with its Python made
// harmless to run random text in, and each input run on its own.
// - Code in "__main__" finds no import, file, input, reflection or power
//   built-ins, and nothing of the script package.
// - Inputs holding "__" are skipped, so that no dunder attribute leads back
//   to what was taken away, and so are those holding "**" or "<<":
//   10 ** 10 ** 80 runs for ever by design.
// - A Python allocation above kAllocationCap fails, which Python answers with
//   MemoryError: 10 ** 9 * "a" asks for a gigabyte by design.
// - After each input "__main__" forgets what it defined.
// This keeps random mutations off the file system, standard input and the
// machine's memory; it is no sandbox for crafted input.
namespace TumbraFuzz {

inline constexpr std::size_t kAllocationCap = std::size_t{64} << 20;  ///< bytes

inline constexpr const char* kRestrictPython = R"(import builtins
_taken = ("__import__", "open", "input", "breakpoint", "help", "exit", "quit", "getattr",
          "setattr", "delattr", "vars", "globals", "locals", "eval", "exec", "compile", "pow",
          "tick", "draw", "flush", "operator")
__builtins__ = {name: value for name, value in vars(builtins).items() if name not in _taken}
)";

/// Forgets every name of "__main__" but the dunder ones.
inline void forgetMainGlobals() {
    PyObject* globals = PyModule_GetDict(PyImport_AddModule("__main__"));
    PyObject* names = PyDict_Keys(globals);
    for (Py_ssize_t i = 0; i < PyList_GET_SIZE(names); ++i) {
        PyObject* name = PyList_GET_ITEM(names, i);
        const char* text = PyUnicode_Check(name) ? PyUnicode_AsUTF8(name) : nullptr;
        if (!text || std::strncmp(text, "__", 2) != 0) PyDict_DelItem(globals, name);
    }
    Py_DECREF(names);
    PyErr_Clear();
}

/// The allocators the capped ones hand on to, per domain (raw, memory, object).
inline PyMemAllocatorEx gNextAllocators[3];

inline void* cappedMalloc(void* next, std::size_t size) {
    auto* allocator = static_cast<PyMemAllocatorEx*>(next);
    return size > kAllocationCap ? nullptr : allocator->malloc(allocator->ctx, size);
}

inline void* cappedCalloc(void* next, std::size_t count, std::size_t size) {
    auto* allocator = static_cast<PyMemAllocatorEx*>(next);
    if (size != 0 && count > kAllocationCap / size) return nullptr;
    return allocator->calloc(allocator->ctx, count, size);
}

inline void* cappedRealloc(void* next, void* pointer, std::size_t size) {
    auto* allocator = static_cast<PyMemAllocatorEx*>(next);
    return size > kAllocationCap ? nullptr : allocator->realloc(allocator->ctx, pointer, size);
}

inline void cappedFree(void* next, void* pointer) {
    auto* allocator = static_cast<PyMemAllocatorEx*>(next);
    allocator->free(allocator->ctx, pointer);
}

inline void capPythonAllocations() {
    const PyMemAllocatorDomain domains[] = {PYMEM_DOMAIN_RAW, PYMEM_DOMAIN_MEM, PYMEM_DOMAIN_OBJ};
    for (int i = 0; i < 3; ++i) {
        PyMem_GetAllocator(domains[i], &gNextAllocators[i]);
        PyMemAllocatorEx capped{&gNextAllocators[i], cappedMalloc, cappedCalloc, cappedRealloc,
                                cappedFree};
        PyMem_SetAllocator(domains[i], &capped);
    }
}

/// Starts the library once with the restricted Python.
inline void startPython() {
    startLibrary();
    if (TmExecutePython(kRestrictPython) != TmStatus::kSuccess) std::abort();
    forgetMainGlobals();
    capPythonAllocations();
}

/// Runs `run` on the input as text, then forgets its names and empties the
/// console buffer; -1 (not to be kept in the corpus) for an input that is
/// skipped, else 0.
template <typename Run>
int runPython(const std::uint8_t* data, std::size_t size, Run run) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* skipped : {"__", "**", "<<"})
        if (text.find(skipped) != std::string::npos) return -1;
    run(text);
    forgetMainGlobals();
    (void)TmPythonClearBuffer();
    return 0;
}

}  // namespace TumbraFuzz
