#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The sample host's output files.
namespace Sample {

/// Writes the bytes to the file; the system's reason when it cannot.
std::optional<std::string> writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace Sample
