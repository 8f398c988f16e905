#include "core/resources/embedded_files.h"

#include <algorithm>

// Emitted by the resource embedding step of the build.
extern "C" const Tumbra::Embedded::File tumbra_embedded_files[];
extern "C" const std::size_t tumbra_embedded_file_count;

namespace Tumbra::Embedded {

std::span<const File> files() {
    return {tumbra_embedded_files, tumbra_embedded_file_count};
}

const File* find(std::string_view name) {
    return find(files(), name);
}

const File* find(std::span<const File> table, std::string_view name) {
    const auto it = std::lower_bound(
        table.begin(), table.end(), name,
        [](const File& file, std::string_view key) { return file.nameView() < key; });
    return it != table.end() && it->nameView() == name ? &*it : nullptr;
}

}  // namespace Tumbra::Embedded
