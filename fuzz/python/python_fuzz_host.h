#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The library started once per fuzzing process (LLVMFuzzerInitialize, in
// python_fuzz_host.cpp), headless and silent, with its Python made harmless to
// run random text in: "__main__" holds nothing of the script package, and code
// run there finds no import, file, input or reflection built-ins. Inputs
// holding "__" are skipped, so that no dunder attribute leads back to what was
// taken away. This keeps random mutations off the file system and standard
// input; it is no sandbox for crafted input.

namespace TumbraFuzz {

/// Runs `run` on the input as text, then empties the console buffer; -1 (not
/// to be kept in the corpus) for an input that is skipped, else 0.
int runInput(const std::uint8_t* data, std::size_t size, void (*run)(const std::string& text));

}  // namespace TumbraFuzz
