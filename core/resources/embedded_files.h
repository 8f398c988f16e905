#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Tumbra::Embedded {

/// One file compiled into the library: its name in the group and its bytes,
/// which live in the library image for the whole run.
struct File {
    const char* name;
    const unsigned char* data;
    std::size_t size;

    std::string_view nameView() const { return name; }
    std::string_view bytes() const { return {reinterpret_cast<const char*>(data), size}; }
};

/// Every compiled-in file, in ascending byte order of name.
std::span<const File> files();

/// The file of exactly this name, or null.
const File* find(std::string_view name);

/// The file of exactly this name in a table sorted by name, or null.
const File* find(std::span<const File> table, std::string_view name);

}  // namespace Tumbra::Embedded
