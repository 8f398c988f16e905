#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// The environment as it was when the library was loaded; later changes have
// no effect.
namespace Tumbra::Environment {

inline std::optional<std::string> capture(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

/// TUMBRA_PYTHON_PATH: colon-separated module folders of the Python host.
inline const std::optional<std::string> gPythonPath = capture("TUMBRA_PYTHON_PATH");

/// TUMBRA_SHADER_PATH: the folder shader sources are reloaded from.
inline const std::optional<std::string> gShaderPath = capture("TUMBRA_SHADER_PATH");

}  // namespace Tumbra::Environment
