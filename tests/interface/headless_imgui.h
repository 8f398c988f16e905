#pragma once

#include <imgui.h>

/// Readies the current Dear ImGui context for frames without a platform or
/// renderer: no ini file, the display size, a 60 Hz step and the font atlas
/// built (NewFrame asserts without one).
inline void prepareHeadlessIo(float width, float height) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(width, height);
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int atlasWidth = 0;
    int atlasHeight = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &atlasWidth, &atlasHeight);
}
