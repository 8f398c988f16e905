#include "widgets/toolkit/buffer.h"

#include <array>

#include "core/buffers/buffer_component.h"
#include "core/context/registry.h"
#include "widgets/toolkit/util.h"

namespace UI {

namespace {

/// By buffer type: animation, simulation, output.
constexpr std::array<ImU32, 3> kBufferColors = {0xff29ad7f, 0xffad8329, 0xffad29a0};
constexpr ImU32 kGuide = 0xffcccccc;

Tumbra::TmBufferComponent& bufferOf(int type, Tumbra::ecs::entity solver) {
    if (type == 0) return TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver);
    if (type == 1) return TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver);
    return TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver);
}

/// The line colour of a sample's state; null (transparent) for a sample
/// never written.
ImU32 sampleColor(TmSampleState state, ImU32 active) {
    switch (state) {
    case TmSampleState::kActive:
        return active;
    case TmSampleState::kInactive:
        return 0xff111111;
    case TmSampleState::kCopied:
        return 0xff119900;
    default:
        return 0;
    }
}

}  // namespace

Buffer::Buffer(Yoga::Node* parent) : TmWidget(parent), strip_(std::make_unique<Yoga::Node>(this)) {
    setPadding(Util::px(5), YGEdge::kAll);
    strip_->setHeight(Util::px(30));
}

Buffer::~Buffer() = default;

void Buffer::draw(int type, Tumbra::ecs::entity solver) {
    if (!TmRegistry.valid(solver)) return;
    Tumbra::TmBufferComponent& buffer = bufferOf(type, solver);
    const ImU32 color = kBufferColors[std::size_t(type == 0 || type == 1 ? type : 2)];
    ImDrawList* list = ImGui::GetWindowDrawList();
    const ImRect node = getRect();
    list->AddRectFilled(node.Min, node.Max, 0xff111111);
    list->AddRect(node.Min, node.Max, 0xff000000, 0.0f, 0, 1.0f);

    const ImRect strip = strip_->getRect();
    const float h = strip.GetHeight();
    const float middle = strip.GetCenter().y;
    list->AddLine({strip.Min.x - 1, middle}, {strip.Max.x + 1, middle}, kGuide, 1.0f);
    for (const float x : {strip.Min.x - 1, strip.Max.x + 1})
        list->AddLine({x, strip.Min.y + h / 4}, {x, strip.Max.y - h / 4}, kGuide, 1.0f);

    const std::uint64_t n = buffer.size();
    const float w = n ? strip.GetWidth() / float(n) : 0.0f;
    for (std::uint64_t i = 0; i < n; ++i) {
        const ImU32 line = sampleColor(buffer.sample(i)->state, color);
        if (line == 0) continue;
        const float x = strip.Min.x + float(i) * w;
        list->AddLine({x, strip.Max.y}, {x, strip.Min.y}, line, 1.0f + w);
    }
    const float marker = strip.Min.x + w * float(buffer.currentIndex);
    list->AddLine({marker, strip.Min.y}, {marker, strip.Max.y}, kGuide, Util::px(2));
}

}  // namespace UI
