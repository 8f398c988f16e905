#include <algorithm>
#include <cmath>

#include "interface/2d_gui/imgui_ext.h"

namespace ImGuiExt {

namespace {

constexpr float kMinimumPerspective = 0.001f;

template <typename Map>
void transform(ImDrawList* list, Map map) {
    if (!list) return;
    for (ImDrawVert& vertex : list->VtxBuffer) vertex.pos = map(vertex.pos);
}

/// The perspective factor p / (p + s d); 0 on the vanishing line, where the
/// vertex is left alone.
float perspectiveFactor(float perspective, float sine, float distance) {
    const float p = std::max(perspective, kMinimumPerspective);
    const float denominator = p + sine * distance;
    return denominator == 0.0f ? 0.0f : p / denominator;
}

}  // namespace

void Translate(ImDrawList* list, ImVec2 offset) {
    transform(list, [&](ImVec2 p) { return ImVec2(p.x + offset.x, p.y + offset.y); });
}

void Rotate(ImDrawList* list, ImVec2 pivot, float angle) {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    transform(list, [&](ImVec2 p) {
        const float dx = p.x - pivot.x;
        const float dy = p.y - pivot.y;
        return ImVec2(pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c);
    });
}

void Scale(ImDrawList* list, ImVec2 center, ImVec2 scale) {
    transform(list, [&](ImVec2 p) {
        return ImVec2((p.x - center.x) * scale.x + center.x, (p.y - center.y) * scale.y + center.y);
    });
}

void PerspectiveYRotation(ImDrawList* list, ImVec2 pivot, float angle, float perspective) {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    transform(list, [&](ImVec2 p) {
        const float dx = p.x - pivot.x;
        const float f = perspectiveFactor(perspective, s, dx);
        if (f == 0.0f) return p;
        return ImVec2(pivot.x + f * c * dx, pivot.y + f * (p.y - pivot.y));
    });
}

void PerspectiveXRotation(ImDrawList* list, ImVec2 pivot, float angle, float perspective) {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    transform(list, [&](ImVec2 p) {
        const float dy = p.y - pivot.y;
        const float f = perspectiveFactor(perspective, s, dy);
        if (f == 0.0f) return p;
        return ImVec2(pivot.x + f * (p.x - pivot.x), pivot.y + f * c * dy);
    });
}

}  // namespace ImGuiExt
