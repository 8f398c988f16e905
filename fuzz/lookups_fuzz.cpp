// Look-ups by a name given from outside: compiled-in resources, options of
// every type, and properties of a default entity. Unknown names answer with a
// fall-back or the exception their contract names.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/context/registry.h"
#include "core/options/option_cache.h"
#include "core/resources/resource_group.h"
#include "fuzz/fuzz_library.h"
#include "scene/entities/defaults.h"
#include "scene/properties/property_block.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TumbraFuzz::startLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);

    const Tumbra::ResourceGroup& resources = TmGlobals->get<Tumbra::ResourceGroup>();
    TumbraFuzz::require(resources.hasFile(name) == (resources.find(name) != nullptr),
                        "hasFile and find agree");
    (void)resources.getString(name);

    const TmOptionCache& options = TmGlobals->get<TmOptionCache>();
    (void)options.getValue(name, true);
    (void)options.getValue(name, 7);
    (void)options.getValue(name, 0.5);
    (void)options.getValue(name, "fallback");

    const TmPropertyBlock& block =
        TmRegistry.get<TmPropertyBlock>(Tumbra::Scene::getDefault(TmDefault::kPerspectiveCamera));
    const bool found = block.findProperty(name) != nullptr;
    try {
        (void)block.getScalar(name);
    } catch (const std::domain_error&) {
        // Missing or of another type.
    }
    TumbraFuzz::require(found || !block.findProperty(name), "look-ups are stable");
    return 0;
}
