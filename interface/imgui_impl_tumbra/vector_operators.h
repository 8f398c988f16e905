#pragma once

#include <imgui.h>

// Arithmetic on Dear ImGui's vector types for the interface code. Dear
// ImGui's own operators (IMGUI_DEFINE_MATH_OPERATORS) must stay undefined
// beside these.

/// Scales red, green and blue (x, y, z); keeps alpha (w).
inline ImVec4 operator*(const ImVec4& color, float scale) {
    return ImVec4(color.x * scale, color.y * scale, color.z * scale, color.w);
}

inline ImVec2 operator+(const ImVec2& v, float s) {
    return ImVec2(v.x + s, v.y + s);
}
inline ImVec2 operator-(const ImVec2& v, float s) {
    return ImVec2(v.x - s, v.y - s);
}
inline ImVec2 operator*(const ImVec2& v, float s) {
    return ImVec2(v.x * s, v.y * s);
}
inline ImVec2& operator-=(ImVec2& v, float s) {
    v.x -= s;
    v.y -= s;
    return v;
}

inline ImVec2 operator+(const ImVec2& a, const ImVec2& b) {
    return ImVec2(a.x + b.x, a.y + b.y);
}
inline ImVec2 operator-(const ImVec2& a, const ImVec2& b) {
    return ImVec2(a.x - b.x, a.y - b.y);
}
inline ImVec2 operator*(const ImVec2& a, const ImVec2& b) {
    return ImVec2(a.x * b.x, a.y * b.y);
}
