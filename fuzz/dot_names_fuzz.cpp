// DOT export of entities named from outside: the files hold no NUL byte and
// every quoted string closes on its line, so Graphviz can read them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/api/dot.h"
#include "core/api/scene.h"
#include "core/api/scene_states.h"
#include "fuzz/fuzz_library.h"

namespace {

std::filesystem::path gFile;

/// True when every line's quotes pair up, escaped quotes aside.
bool quotesClose(const std::string& text) {
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            open = !open;
        else if (text[i] == '\n' && open)
            return false;
    }
    return !open;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TumbraFuzz::startLibrary();
    gFile = std::filesystem::temp_directory_path() /
            ("tumbra_dot_fuzz_" + std::to_string(::getpid()) + ".dot");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const Tumbra::ecs::entity marker = TmSceneCreate(TmArchetype::kMarker, name, Tumbra::ecs::null);
    for (const TmGraphType graph : {TmGraphType::kSceneGraph, TmGraphType::kDependencyGraph}) {
        if (TmSceneToDot(gFile, graph) != TmStatus::kSuccess) continue;
        std::ostringstream text;
        text << std::ifstream(gFile, std::ios::binary).rdbuf();
        TumbraFuzz::require(text.str().find('\0') == std::string::npos, "no NUL byte in DOT");
        TumbraFuzz::require(quotesClose(text.str()), "quoted strings close on their line");
    }
    (void)TmSceneDestroy(marker);
    std::filesystem::remove(gFile);
    return 0;
}
