#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/embedded_files.h"

namespace Tumbra {

/// The compiled-in resource group "data": every file the library carries,
/// found by its exact name (byte for byte, case-sensitive). The object holds
/// no state of its own; the bytes live in the library image.
class ResourceGroup {
public:
    static constexpr std::string_view kName = "data";

    /// The library's own files.
    ResourceGroup();
    /// A group over another table, whose names must be in ascending byte order.
    explicit ResourceGroup(std::span<const Embedded::File> files);

    /// True when the group holds a file of exactly this name.
    bool hasFile(std::string_view name) const;
    /// The file of exactly this name, or null.
    const Embedded::File* find(std::string_view name) const;
    /// A copy of the file's bytes; an empty string and a logged error when the
    /// group holds no such file.
    std::string getString(std::string_view name) const;
    /// Every name of the group, in ascending byte order.
    std::vector<std::string> list() const;

private:
    std::span<const Embedded::File> files_;
};

namespace Resources {

/// Registers the group "data"; done at load, and registering again does nothing.
void registerGroup();
/// Unregisters it; done when the library is unloaded.
void unregisterGroup();
/// The names of the registered groups.
std::vector<std::string> registeredGroups();

}  // namespace Resources

}  // namespace Tumbra
