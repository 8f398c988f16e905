#include "core/resources/resource_group.h"

#include <algorithm>

#include "core/logging/loggers.h"

namespace Tumbra {

ResourceGroup::ResourceGroup() : files_(Embedded::files()) {}

ResourceGroup::ResourceGroup(std::span<const Embedded::File> files) : files_(files) {}

bool ResourceGroup::hasFile(std::string_view name) const {
    return find(name) != nullptr;
}

const Embedded::File* ResourceGroup::find(std::string_view name) const {
    return Embedded::find(files_, name);
}

std::string ResourceGroup::getString(std::string_view name) const {
    if (const Embedded::File* file = find(name)) return std::string(file->bytes());
    Logging::log(TmLoggingLevel::kError, TmLoggingName::kDefault)
        << "Resource \"" << name << "\" is not in the group \"" << kName << "\"" << std::endl;
    return {};
}

std::vector<std::string> ResourceGroup::list() const {
    std::vector<std::string> names;
    names.reserve(files_.size());
    for (const Embedded::File& file : files_) names.emplace_back(file.nameView());
    return names;
}

namespace Resources {

namespace {

/// The registered groups of compiled-in files: process-wide, as the files are
/// the library's own from load to unload.
std::vector<std::string>& groups() {
    static std::vector<std::string> names;
    return names;
}

// Registers the group when the library is loaded and unregisters it at unload.
const struct LoadRegistration {
    LoadRegistration() { registerGroup(); }
    ~LoadRegistration() { unregisterGroup(); }
} gLoadRegistration;

}  // namespace

void registerGroup() {
    auto& names = groups();
    if (std::find(names.begin(), names.end(), ResourceGroup::kName) == names.end())
        names.emplace_back(ResourceGroup::kName);
}

void unregisterGroup() {
    std::erase(groups(), ResourceGroup::kName);
}

std::vector<std::string> registeredGroups() {
    return groups();
}

}  // namespace Resources

}  // namespace Tumbra
