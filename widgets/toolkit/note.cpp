#include "widgets/toolkit/note.h"

#include <imgui_internal.h>

#include <string>

#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "core/context/registry.h"
#include "scene/properties/property_block.h"
#include "scene/selection/selection_set.h"
#include "widgets/toolkit/util.h"

namespace UI {

namespace {

constexpr ImU32 kSelectedBorder = 0xff5dff0e;

/// The box of frames start to end in the row, before collapsing.
ImRect noteBox(const TmRect2D& bbox, int start, int end, int row, ImVec2 pan, ImVec2 zoom) {
    const float left = bbox.topLeft.x + pan.x;
    const float top = bbox.topLeft.y + pan.y + float(row) * zoom.y;
    return {{left + float(start) * zoom.x, top}, {left + float(end) * zoom.x, top + zoom.y}};
}

/// A box above or below the area as a bar px(4) high along that edge;
/// whether it was collapsed.
bool collapse(ImRect& box, const TmRect2D& bbox) {
    const float bar = Util::px(4);
    if (box.Max.y < bbox.topLeft.y + bar) {
        box.Min.y = bbox.topLeft.y;
        box.Max.y = bbox.topLeft.y + bar;
        return true;
    }
    if (box.Min.y > bbox.bottomRight.y - bar) {
        box.Min.y = bbox.bottomRight.y - bar;
        box.Max.y = bbox.bottomRight.y;
        return true;
    }
    return false;
}

}  // namespace

Note::PressState Note::draw(Tumbra::ecs::entity note, TmRect2D bbox, int row, ImVec2 pan,
                            ImVec2 zoom) {
    const auto& properties = TmRegistry.get<TmPropertyBlock>(note);
    int start = properties.getInteger("start");
    int end = properties.getInteger("end");
    TmColor color = properties.getColor("color");
    if (Tumbra::Scene::getMode() != TmMode::kLiveMode) {
        const int first = TmGlobals->get<TmApplicationStateComponent>().minFrame;
        start += first;
        end += first;
    }
    ImRect box = noteBox(bbox, start, end, row, pan, zoom);
    PressState state;
    state.isHovered =
        !ImGui::IsMouseDragging(0, Util::px(2)) && box.Contains(ImGui::GetIO().MousePos);
    if (state.isHovered) color = color._multHelper(1.2f);
    const bool clipped = collapse(box, bbox);
    if (box.GetWidth() < 1.0f || box.GetHeight() < 1.0f) return state;

    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(box.Min, box.Max, color.toHex());
    if (!clipped)
        list->AddRectFilled({box.Min.x, box.Min.y + 0.8f * zoom.y}, box.Max,
                            color._multHelper(0.8f).toHex());
    const TmSelectionState selection = Tumbra::Scene::getSelectionState(note);
    if (selection == TmSelectionState::kLead || selection == TmSelectionState::kActive)
        list->AddRect(box.Min, box.Max, kSelectedBorder, 0.0f, 0, Util::px(2));
    else
        list->AddRect(box.Min, box.Max, 0xff000000, 0.0f, 0, 1.0f);

    ImGui::SetCursorScreenPos(box.Min);
    ImGui::InvisibleButton(std::to_string(std::uint32_t(note)).c_str(), box.GetSize());
    state.isActivated = ImGui::IsItemActivated();
    state.isDeactivated = ImGui::IsItemDeactivated();
    return state;
}

}  // namespace UI
