// The schema parse over any text: the properties an archetype schema
// declares, built into a property block of a fresh entity.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/context/registry.h"
#include "fuzz/fuzz_library.h"
#include "scene/properties/parse.h"
#include "scene/states/destruction.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TumbraFuzz::startLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Tumbra::ecs::entity entity = TmRegistry.create();
    try {
        (void)Tumbra::Properties::parseTemplate("fuzz.json", text,
                                                entity);  // kFailure is an answer
    } catch (const std::runtime_error& error) {
        // A name declared twice is refused as documented; any other throw is a finding.
        if (std::string_view(error.what()) != "Static property already exists") throw;
    }
    (void)Tumbra::Scene::destroyNow(entity);
    return 0;
}
