#pragma once

#include <filesystem>

namespace Tumbra {

/// The process's current directory.
std::filesystem::path TmCurrentPath();

}  // namespace Tumbra
