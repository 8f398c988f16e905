#include "interface/imgui_impl_tumbra/imgui_impl_tumbra.h"

#include <imgui.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/context/stopwatch.h"
#include "core/host/host_interface.h"
#include "interface/imgui_impl_tumbra/corporate_grey_style.h"

namespace {

constexpr const char* kBackendName = "imgui_impl_tumbra";
constexpr float kDoubleClickTime = 0.2f;  ///< s

/// The back end's state, owned by the Dear ImGui context it serves.
struct BackendData {
    Tumbra::Stopwatch sincePreviousFrame;
    /// The text last read from the host: the pointer Dear ImGui gets stays
    /// valid until the next read.
    std::string clipboardText;
};

BackendData& backendData() {
    return *static_cast<BackendData*>(ImGui::GetIO().BackendPlatformUserData);
}

}  // namespace

bool ImGui_ImplTumbra_Init() {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendPlatformUserData = IM_NEW(BackendData)();
    io.BackendPlatformName = kBackendName;
    io.GetClipboardTextFn = ImGui_ImplTumbra_GetClipboardText;
    io.SetClipboardTextFn = ImGui_ImplTumbra_SetClipboardText;
    io.ClipboardUserData = nullptr;
    Tumbra::CorporateGreyStyle();
    io.IniFilename = nullptr;
    io.WantCaptureMouse = false;
    io.WantCaptureKeyboard = false;
    io.MouseDoubleClickTime = kDoubleClickTime;
    io.ConfigFlags &= ~(ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad);
    backendData().sincePreviousFrame.restart();
    return true;
}

void ImGui_ImplTumbra_NewFrame() {
    ImGuiIO& io = ImGui::GetIO();
    const auto& state = TmGlobals->get<TmRenderStateComponent>();
    // Dear ImGui stops the process on a negative display size or a zero step.
    io.DisplaySize =
        ImVec2(float(std::max(state.windowWidth, 0)), float(std::max(state.windowHeight, 0)));
    TmGlobals->get<TmManipulator>().wantCaptureMouse = !io.WantCaptureMouse;
    BackendData& data = backendData();
    io.DeltaTime = std::max(float(data.sincePreviousFrame.s()), std::numeric_limits<float>::min());
    data.sincePreviousFrame.restart();
}

void ImGui_ImplTumbra_Shutdown() {
    ImGuiIO& io = ImGui::GetIO();
    BackendData* data = &backendData();
    io.BackendPlatformName = nullptr;
    io.BackendPlatformUserData = nullptr;
    io.GetClipboardTextFn = nullptr;
    io.SetClipboardTextFn = nullptr;
    io.ClipboardUserData = nullptr;
    IM_DELETE(data);
}

const char* ImGui_ImplTumbra_GetClipboardText(void*) {
    std::string& text = backendData().clipboardText;
    const Tumbra::Host::Interface* host = Tumbra::Host::getInterface();
    text = host ? host->getClipboardText() : std::string();
    return text.c_str();
}

void ImGui_ImplTumbra_SetClipboardText(void*, const char* text) {
    if (Tumbra::Host::Interface* host = Tumbra::Host::getInterface())
        host->setClipboardText(text ? text : "");
}
