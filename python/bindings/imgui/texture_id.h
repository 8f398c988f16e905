#pragma once

#include <imgui.h>

#include <cstdint>

namespace Tumbra::Bindings::ImGuiModule {

/// Texture ids are the back end's texture handles, integers in Python.
inline ImTextureID textureId(std::uintptr_t handle) {
    return reinterpret_cast<ImTextureID>(handle);
}

inline std::uintptr_t handleOf(ImTextureID id) {
    return reinterpret_cast<std::uintptr_t>(id);
}

}  // namespace Tumbra::Bindings::ImGuiModule
