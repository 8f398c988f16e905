#include "python/bindings/imgui_ext_module.h"

#include <imgui.h>
#include <pybind11/stl.h>

#include <memory>
#include <string>
#include <utility>

#include "interface/2d_gui/imgui_ext.h"
#include "python/bindings/casters.h"
#include "python/bindings/imgui/guards.h"
#include "python/bindings/imgui_ext/effect_classes.h"
#include "python/bindings/layout/borrowed_objects.h"

namespace Tumbra::Bindings::imgui_ext {

namespace py = pybind11;

namespace {

/// A new off-screen list held by its Python object alone: destroyed once
/// Python lets the object go (the type imgui binds never deletes a list).
py::object createDrawList() {
    std::unique_ptr<ImDrawList, void (*)(ImDrawList*)> list(ImGuiExt::CreateDrawList(),
                                                            [](ImDrawList* l) { IM_DELETE(l); });
    py::object object = py::cast(list.get(), py::return_value_policy::reference);
    py::cpp_function destroy([raw = list.get()](py::handle weakref) {
        IM_DELETE(raw);
        weakref.dec_ref();
    });
    // The weak reference lives until its callback runs, as pybind11's keep_alive does.
    (void)py::weakref(object, destroy).release();
    (void)list.release();
    return object;
}

/// The queue owns what it is given and destroys it when the frame ends: it
/// gets the list's contents, and the script's object of the list is released
/// (any later use raises), while the list itself goes with that object.
void submitDrawList(ImDrawList& list, py::handle effects) {
    Renderer2D::EffectList converted = effectList(effects);
    ImGuiExt::SubmitDrawList(list.CloneOutput(), std::move(converted));
    layout::releaseBorrowed(&list);
}

void defineDrawLists(py::module_& m) {
    m.def("CreateDrawList", &createDrawList);
    m.def("SubmitDrawList", &submitDrawList, py::arg("drawList").none(false),
          py::arg("effects") = py::list());
}

/// A null list would be passed on as no list; None is refused instead.
void defineTransforms(py::module_& m) {
    m.def("Translate", &ImGuiExt::Translate, py::arg("drawList").none(false), py::arg("offset"));
    m.def("Rotate", &ImGuiExt::Rotate, py::arg("drawList").none(false), py::arg("pivot"),
          py::arg("angleRad"));
    m.def("Scale", &ImGuiExt::Scale, py::arg("drawList").none(false), py::arg("pivot"),
          py::arg("scale"));
    m.def("PerspectiveYRotation", &ImGuiExt::PerspectiveYRotation, py::arg("drawList").none(false),
          py::arg("center"), py::arg("angleRad"), py::arg("perspective") = 800.0f);
    m.def("PerspectiveXRotation", &ImGuiExt::PerspectiveXRotation, py::arg("drawList").none(false),
          py::arg("center"), py::arg("angleRad"), py::arg("perspective") = 800.0f);
}

/// The widgets draw in the current window of an open frame.
void defineWidgets(py::module_& m) {
    m.def(
        "InputTextWithHint",
        [](ImDrawList& list, const std::string& label, const std::string& hint, std::string text,
           int flags) {
            ImGuiModule::requireFrame();
            const bool edited =
                ImGuiExt::InputTextWithHint(&list, label.c_str(), hint.c_str(), &text, flags);
            return std::make_pair(edited, std::move(text));
        },
        py::arg("drawList").none(false), py::arg("label"), py::arg("hint"), py::arg("str"),
        py::arg("flags") = 0);
    m.def(
        "ColorPicker3",
        [](ImDrawList& list, const std::string& label, TmColor color, int flags) {
            ImGuiModule::requireFrame();
            return ImGuiExt::ColorPicker3(&list, label.c_str(), color, flags);
        },
        py::arg("drawlist").none(false), py::arg("label"), py::arg("color"), py::arg("flags"),
        "Wrapper around native color picker");
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("imgui_ext", "ImGui extension module");
    defineEffectClasses(m);
    defineDrawLists(m);
    defineTransforms(m);
    defineWidgets(m);
}

}  // namespace Tumbra::Bindings::imgui_ext
