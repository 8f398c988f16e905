#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// Helpers of the DOT writers of the two graphs.
namespace Tumbra::Dot {

/// Opens the file for writing, replacing one that exists; false, with an
/// error logged, when it cannot be opened.
bool open(std::ofstream& out, const std::filesystem::path& path);

/// One line: `depth` tabs, the text and a line feed; the stream is flushed.
void line(std::ostream& out, int depth, std::string_view text);

/// Closes the file: kSuccess when every line was written, else kFailure with
/// an error logged.
TmStatus close(std::ofstream& out, const std::filesystem::path& path);

/// The text for use inside a quoted DOT string: quotes and backslashes escaped,
/// a NUL byte written as the text "\\0".
std::string escaped(std::string_view text);

/// The entity's name, escaped for a quoted DOT string.
std::string entityLabel(ecs::entity entity);

}  // namespace Tumbra::Dot
