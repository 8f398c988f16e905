#include <imgui.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "python/bindings/imgui/constants.h"
#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"
#include "python/bindings/imgui/texture_id.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

/// Draw lists belong to Dear ImGui (a window's, a viewport's) or to the 2D
/// renderer's queue (imgui_ext): Python never deletes one.
using DrawListClass = py::class_<ImDrawList, std::unique_ptr<ImDrawList, py::nodelete>>;

int pointCount(const std::vector<ImVec2>& points) {
    require(points.size() <= std::size_t(INT32_MAX), "Too many points");
    return int(points.size());
}

void defineContents(py::module_& module) {
    py::class_<ImDrawVert>(module, "ImDrawVert")
        .def_readonly("pos", &ImDrawVert::pos)
        .def_readonly("uv", &ImDrawVert::uv)
        .def_readonly("col", &ImDrawVert::col);
    py::class_<ImDrawCmd>(module, "ImDrawCmd")
        .def_readonly("ClipRect", &ImDrawCmd::ClipRect)
        .def_property_readonly("TextureId",
                               [](const ImDrawCmd& command) { return handleOf(command.TextureId); })
        .def_readonly("VtxOffset", &ImDrawCmd::VtxOffset)
        .def_readonly("IdxOffset", &ImDrawCmd::IdxOffset)
        .def_readonly("ElemCount", &ImDrawCmd::ElemCount);
}

/// What has been drawn so far, as copies: for tests and tools.
void defineReadBack(DrawListClass& list) {
    list.def_property_readonly("VtxBuffer",
                               [](const ImDrawList& self) {
                                   return std::vector<ImDrawVert>(self.VtxBuffer.begin(),
                                                                  self.VtxBuffer.end());
                               })
        .def_property_readonly("IdxBuffer",
                               [](const ImDrawList& self) {
                                   return std::vector<unsigned>(self.IdxBuffer.begin(),
                                                                self.IdxBuffer.end());
                               })
        .def_property_readonly("CmdBuffer", [](const ImDrawList& self) {
            return std::vector<ImDrawCmd>(self.CmdBuffer.begin(), self.CmdBuffer.end());
        });
}

void defineLinesAndRects(DrawListClass& list) {
    list.def("AddLine", &ImDrawList::AddLine, py::arg("p1"), py::arg("p2"), py::arg("col"),
             py::arg("thickness") = 1.0f)
        .def("AddRect", &ImDrawList::AddRect, py::arg("p_min"), py::arg("p_max"), py::arg("col"),
             py::arg("rounding") = 0.0f, py::arg("flags") = 0, py::arg("thickness") = 1.0f)
        .def("AddRectFilled", &ImDrawList::AddRectFilled, py::arg("p_min"), py::arg("p_max"),
             py::arg("col"), py::arg("rounding") = 0.0f, py::arg("flags") = 0)
        .def("AddRectFilledMultiColor", &ImDrawList::AddRectFilledMultiColor, py::arg("p_min"),
             py::arg("p_max"), py::arg("col_upr_left"), py::arg("col_upr_right"),
             py::arg("col_bot_right"), py::arg("col_bot_left"))
        .def("AddQuad", &ImDrawList::AddQuad, py::arg("p1"), py::arg("p2"), py::arg("p3"),
             py::arg("p4"), py::arg("col"), py::arg("thickness") = 1.0f)
        .def("AddQuadFilled", &ImDrawList::AddQuadFilled, py::arg("p1"), py::arg("p2"),
             py::arg("p3"), py::arg("p4"), py::arg("col"))
        .def("AddTriangle", &ImDrawList::AddTriangle, py::arg("p1"), py::arg("p2"), py::arg("p3"),
             py::arg("col"), py::arg("thickness") = 1.0f)
        .def("AddTriangleFilled", &ImDrawList::AddTriangleFilled, py::arg("p1"), py::arg("p2"),
             py::arg("p3"), py::arg("col"));
}

void defineCurves(DrawListClass& list) {
    list.def("AddCircle", &ImDrawList::AddCircle, py::arg("center"), py::arg("radius"),
             py::arg("col"), py::arg("num_segments") = 0, py::arg("thickness") = 1.0f)
        .def("AddCircleFilled", &ImDrawList::AddCircleFilled, py::arg("center"), py::arg("radius"),
             py::arg("col"), py::arg("num_segments") = 0)
        .def("AddNgon", &ImDrawList::AddNgon, py::arg("center"), py::arg("radius"), py::arg("col"),
             py::arg("num_segments"), py::arg("thickness") = 1.0f)
        .def("AddNgonFilled", &ImDrawList::AddNgonFilled, py::arg("center"), py::arg("radius"),
             py::arg("col"), py::arg("num_segments"))
        .def("AddBezierCubic", &ImDrawList::AddBezierCubic, py::arg("p1"), py::arg("p2"),
             py::arg("p3"), py::arg("p4"), py::arg("col"), py::arg("thickness"),
             py::arg("num_segments") = 0)
        .def("AddBezierQuadratic", &ImDrawList::AddBezierQuadratic, py::arg("p1"), py::arg("p2"),
             py::arg("p3"), py::arg("col"), py::arg("thickness"), py::arg("num_segments") = 0)
        .def(
            "AddPolyline",
            [](ImDrawList& self, const std::vector<ImVec2>& points, ImU32 col, int flags,
               float thickness) {
                self.AddPolyline(points.data(), pointCount(points), col, flags, thickness);
            },
            py::arg("points"), py::arg("col"), py::arg("flags"), py::arg("thickness"))
        .def(
            "AddConvexPolyFilled",
            [](ImDrawList& self, const std::vector<ImVec2>& points, ImU32 col) {
                self.AddConvexPolyFilled(points.data(), pointCount(points), col);
            },
            py::arg("points"), py::arg("col"));
}

void defineTextAndImages(DrawListClass& list) {
    list.def(
            "AddText",
            [](ImDrawList& self, const ImVec2& pos, ImU32 col, const std::string& text) {
                self.AddText(pos, col, text.data(), text.data() + text.size());
            },
            py::arg("pos"), py::arg("col"), py::arg("text"))
        .def(
            "AddText",
            [](ImDrawList& self, const ImFont* font, float size, const ImVec2& pos, ImU32 col,
               const std::string& text, float wrapWidth) {
                require(font != nullptr, "AddText needs a font");
                self.AddText(font, size, pos, col, text.data(), text.data() + text.size(),
                             wrapWidth);
            },
            py::arg("font"), py::arg("font_size"), py::arg("pos"), py::arg("col"), py::arg("text"),
            py::arg("wrap_width") = 0.0f)
        .def(
            "AddImage",
            [](ImDrawList& self, std::uintptr_t texture, const ImVec2& min, const ImVec2& max,
               const ImVec2& uvMin, const ImVec2& uvMax,
               ImU32 col) { self.AddImage(textureId(texture), min, max, uvMin, uvMax, col); },
            py::arg("user_texture_id"), py::arg("p_min"), py::arg("p_max"),
            py::arg("uv_min") = ImVec2(0, 0), py::arg("uv_max") = ImVec2(1, 1),
            py::arg("col") = IM_COL32_WHITE)
        .def(
            "AddImageRounded",
            [](ImDrawList& self, std::uintptr_t texture, const ImVec2& min, const ImVec2& max,
               const ImVec2& uvMin, const ImVec2& uvMax, ImU32 col, float rounding, int flags) {
                self.AddImageRounded(textureId(texture), min, max, uvMin, uvMax, col, rounding,
                                     flags);
            },
            py::arg("user_texture_id"), py::arg("p_min"), py::arg("p_max"), py::arg("uv_min"),
            py::arg("uv_max"), py::arg("col"), py::arg("rounding"), py::arg("flags") = 0);
}

/// Paths: points gathered, then filled or stroked once.
void definePaths(DrawListClass& list) {
    list.def("PathClear", &ImDrawList::PathClear)
        .def("PathLineTo", &ImDrawList::PathLineTo, py::arg("pos"))
        .def("PathLineToMergeDuplicate", &ImDrawList::PathLineToMergeDuplicate, py::arg("pos"))
        .def("PathFillConvex", &ImDrawList::PathFillConvex, py::arg("col"))
        .def("PathStroke", &ImDrawList::PathStroke, py::arg("col"), py::arg("flags") = 0,
             py::arg("thickness") = 1.0f)
        .def("PathArcTo", &ImDrawList::PathArcTo, py::arg("center"), py::arg("radius"),
             py::arg("a_min"), py::arg("a_max"), py::arg("num_segments") = 0)
        .def("PathArcToFast", &ImDrawList::PathArcToFast, py::arg("center"), py::arg("radius"),
             py::arg("a_min_of_12"), py::arg("a_max_of_12"))
        .def("PathBezierCubicCurveTo", &ImDrawList::PathBezierCubicCurveTo, py::arg("p2"),
             py::arg("p3"), py::arg("p4"), py::arg("num_segments") = 0)
        .def("PathRect", &ImDrawList::PathRect, py::arg("rect_min"), py::arg("rect_max"),
             py::arg("rounding") = 0.0f, py::arg("flags") = 0);
}

/// Clip rectangles and channels, checked where Dear ImGui would stop the process.
void defineClippingAndChannels(DrawListClass& list) {
    list.def("PushClipRect", &ImDrawList::PushClipRect, py::arg("clip_rect_min"),
             py::arg("clip_rect_max"), py::arg("intersect_with_current_clip_rect") = false)
        .def("PushClipRectFullScreen", &ImDrawList::PushClipRectFullScreen)
        .def("PopClipRect",
             [](ImDrawList& self) {
                 require(self._ClipRectStack.Size > 0, "PopClipRect() pops more than was pushed");
                 self.PopClipRect();
             })
        .def("GetClipRectMin", &ImDrawList::GetClipRectMin)
        .def("GetClipRectMax", &ImDrawList::GetClipRectMax)
        .def(
            "ChannelsSplit",
            [](ImDrawList& self, int count) {
                require(self._Splitter._Count <= 1, "The draw list's channels are split already");
                require(count >= 1, "ChannelsSplit needs at least one channel");
                self.ChannelsSplit(count);
            },
            py::arg("count"))
        .def("ChannelsMerge", &ImDrawList::ChannelsMerge)
        .def(
            "ChannelsSetCurrent",
            [](ImDrawList& self, int n) {
                require(n >= 0 && n < self._Splitter._Count, "No such channel");
                self.ChannelsSetCurrent(n);
            },
            py::arg("n"));
}

void defineFrameLists(py::module_& module) {
    const auto reference = py::return_value_policy::reference;
    module.def(
        "GetWindowDrawList",
        [] {
            requireFrame();
            return ImGui::GetWindowDrawList();
        },
        reference);
    module.def(
        "GetForegroundDrawList",
        [] {
            requireFrame();
            return ImGui::GetForegroundDrawList();
        },
        reference);
    module.def(
        "GetBackgroundDrawList",
        [] {
            requireFrame();
            return ImGui::GetBackgroundDrawList();
        },
        reference);
}

void defineDrawFlags(py::module_& module) {
    addConstants(module, {
                             // ImDrawFlags_
                             TM_IMGUI_CONSTANT(ImDrawFlags_None),
                             TM_IMGUI_CONSTANT(ImDrawFlags_Closed),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersTopLeft),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersTopRight),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersBottomLeft),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersBottomRight),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersNone),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersTop),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersBottom),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersLeft),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersRight),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersAll),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersDefault_),
                             TM_IMGUI_CONSTANT(ImDrawFlags_RoundCornersMask_),
                         });
}

}  // namespace

void defineDrawList(py::module_& module) {
    defineContents(module);
    DrawListClass list(module, "ImDrawList");
    defineReadBack(list);
    defineLinesAndRects(list);
    defineCurves(list);
    defineTextAndImages(list);
    definePaths(list);
    defineClippingAndChannels(list);
    defineFrameLists(module);
    defineDrawFlags(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
