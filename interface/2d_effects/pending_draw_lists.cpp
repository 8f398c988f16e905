#include "interface/2d_effects/pending_draw_lists.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <variant>
#include <vector>

#include <backends/imgui_impl_opengl3.h>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/opengl/effect_passes.h"

namespace Tumbra::Renderer2D {

namespace {

namespace Passes = Renderer3D::OpenGL::EffectPasses;

/// The queue, a registry-context object made by the first submission. Its
/// destruction consumes what is left.
struct PendingDrawLists {
    std::vector<TmPendingDrawList> queue;

    PendingDrawLists() = default;
    PendingDrawLists(const PendingDrawLists&) = delete;
    PendingDrawLists& operator=(const PendingDrawLists&) = delete;
    ~PendingDrawLists() { consume(); }

    /// Destroys every distinct list once (a list may be queued twice) and
    /// empties the queue.
    void consume() {
        std::unordered_set<ImDrawList*> destroyed(queue.size());
        for (TmPendingDrawList& pending : queue)
            if (destroyed.insert(pending.list).second) IM_DELETE(pending.list);
        queue.clear();
    }
};

PendingDrawLists* pendingDrawLists() {
    return TmGlobals->find<PendingDrawLists>();
}

/// How the image of one list meets framebuffer 0.
struct CompositeState {
    float intensity = 1.0f;
    float opacity = 1.0f;
    bool additive = false;
};

/// The frame's pixel size and placement: those of its draw data, else those
/// of the interface IO.
struct Display {
    ImVec2 position{0.0f, 0.0f};
    ImVec2 size{0.0f, 0.0f};
    ImVec2 framebufferScale{1.0f, 1.0f};

    int width() const { return int(size.x * framebufferScale.x); }
    int height() const { return int(size.y * framebufferScale.y); }
};

Display frameDisplay() {
    if (const ImDrawData* frame = ImGui::GetDrawData())
        return {frame->DisplayPos, frame->DisplaySize, frame->FramebufferScale};
    const ImGuiIO& io = ImGui::GetIO();
    return {ImVec2(0.0f, 0.0f), io.DisplaySize, io.DisplayFramebufferScale};
}

/// An OpenGL back end, with Dear ImGui's OpenGL 3 renderer running.
bool drawsWithOpenGL() {
    using Api = TmRenderStateComponent::DrawAPI;
    const Api api = TmGlobals->get<TmRenderStateComponent>().api;
    return (api == Api::kOpenGL4 || api == Api::kWebGL2) && ImGui::GetCurrentContext() &&
           ImGui::GetIO().BackendRendererUserData;
}

/// A blur radius rounded half away from zero into the passes' 1..64; a
/// radius that is not a number reads 1.
int roundedRadius(float radius) {
    if (!(radius > 1.0f)) return 1;
    return int(std::lround(std::min(radius, 64.0f)));
}

bool drawable(const ImDrawList* list) {
    return list && !list->CmdBuffer.empty() && !list->IdxBuffer.empty() && !list->VtxBuffer.empty();
}

/// The list's image, premultiplied by its own blending, into the effect image.
void drawList(ImDrawList* list, const Display& display) {
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = &list;
    data.CmdListsCount = 1;
    data.TotalIdxCount = list->IdxBuffer.Size;
    data.TotalVtxCount = list->VtxBuffer.Size;
    data.DisplayPos = display.position;
    data.DisplaySize = display.size;
    data.FramebufferScale = display.framebufferScale;
    Passes::beginImage();
    ImGui_ImplOpenGL3_RenderDrawData(&data);
}

void apply(const effect& step, CompositeState& state) {
    struct Visitor {
        CompositeState& state;
        void operator()(const TmGlowParams& glow) const {
            Passes::blur(roundedRadius(glow.radius));
            state.intensity *= std::max(glow.intensity, 0.0f);
            state.additive = true;
        }
        void operator()(const TmGaussianBlurParams& blur) const {
            Passes::blur(roundedRadius(blur.radius));
        }
        void operator()(const TmColoriseParams& colorise) const {
            Passes::colorise(colorise.hue, colorise.lightness, colorise.saturation);
        }
        void operator()(const TmDropShadowParams& shadow) const {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(shadow.color);
            Passes::dropShadow({{color.x, color.y, color.z, color.w},
                                {shadow.offset.x, shadow.offset.y},
                                roundedRadius(shadow.radius),
                                shadow.spread});
        }
        void operator()(const TmOpacityParams& opacity) const {
            state.opacity *= std::max(opacity.opacity, 0.0f);
        }
    };
    std::visit(Visitor{state}, step);
}

void drawQueue(const std::vector<TmPendingDrawList>& queue, const Display& display) {
    for (const TmPendingDrawList& pending : queue) {
        if (!drawable(pending.list)) continue;
        drawList(pending.list, display);
        CompositeState state;
        for (const effect& step : pending.effects) apply(step, state);
        Passes::composite(state.additive, state.intensity * state.opacity);
    }
}

}  // namespace

void queuePendingDrawList(ImDrawList* list, EffectList&& effects) {
    if (!list) return;
    PendingDrawLists* pending = pendingDrawLists();
    if (!pending) pending = &TmGlobals->emplace<PendingDrawLists>();
    pending->queue.push_back({list, std::move(effects)});
}

void renderPendingDrawLists() {
    PendingDrawLists* pending = pendingDrawLists();
    if (!pending || pending->queue.empty()) return;
    if (drawsWithOpenGL()) {
        const Display display = frameDisplay();
        const int width = display.width();
        const int height = display.height();
        if (width >= 1 && height >= 1) {
            // Saved before the framebuffer is made or resized, which binds it.
            Passes::saveState();
            if (Passes::prepare(width, height)) drawQueue(pending->queue, display);
            Passes::restoreState();
        }
    }
    pending->consume();
}

void destroyPendingDrawLists() {
    if (PendingDrawLists* pending = pendingDrawLists()) pending->consume();
    Passes::release();
}

int pendingDrawListCount() {
    const PendingDrawLists* pending = pendingDrawLists();
    return pending ? int(pending->queue.size()) : 0;
}

std::span<const TmPendingDrawList> queuedDrawLists() {
    const PendingDrawLists* pending = pendingDrawLists();
    if (!pending) return {};
    return pending->queue;
}

}  // namespace Tumbra::Renderer2D
