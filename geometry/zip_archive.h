#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tumbra::Geometry {

/// The bytes of the file of exactly that name in a zip archive held in
/// memory. Throws std::runtime_error when the archive cannot be read, holds
/// no such file, the file fails its checksum, or it is larger than maxSize
/// bytes (checked while reading, whatever the archive claims).
std::string readZipEntry(std::string_view archive, const char* name, std::size_t maxSize);

}  // namespace Tumbra::Geometry
