#include <imgui.h>
#include <imgui_stdlib.h>

#include <cctype>
#include <cstring>
#include <string>
#include <tuple>

#include "python/bindings/imgui/constants.h"
#include "python/bindings/imgui/families.h"
#include "python/bindings/imgui/guards.h"

namespace Tumbra::Bindings::ImGuiModule {

namespace py = pybind11;

namespace {

/// Dear ImGui hands the format and one number to printf: a format must hold
/// at most one conversion, of a number of the widget's kind ("%%" aside).
const char* numberFormat(const std::string& format, bool floating) {
    const char* conversions = floating ? "eEfFgGaA" : "dixXuo";
    int found = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < format.size() && std::strchr("-+ #0'123456789.", format[j])) ++j;
        require(j < format.size() && std::strchr(conversions, format[j]) != nullptr,
                floating ? "The format converts something else than one float"
                         : "The format converts something else than one integer");
        ++found;
        i = j;
    }
    require(found <= 1, "The format converts more than one number");
    return format.c_str();
}

int sliderFlags(int flags) {
    require((flags & ImGuiSliderFlags_InvalidMask_) == 0, "Not slider flags (ImGuiSliderFlags_)");
    return flags;
}

/// No callbacks reach Python; the text grows by itself.
int textFlags(int flags) {
    constexpr int callbacks =
        ImGuiInputTextFlags_CallbackCompletion | ImGuiInputTextFlags_CallbackHistory |
        ImGuiInputTextFlags_CallbackAlways | ImGuiInputTextFlags_CallbackCharFilter |
        ImGuiInputTextFlags_CallbackResize | ImGuiInputTextFlags_CallbackEdit;
    require((flags & callbacks) == 0, "Input text callbacks are not supported");
    return flags;
}

/// Editors return (changed, new value).
void defineSlidersAndDrags(py::module_& module) {
    module.def(
        "SliderFloat",
        [](const std::string& label, float v, float min, float max, const std::string& format,
           int flags) {
            requireFrame();
            const bool changed = ImGui::SliderFloat(label.c_str(), &v, min, max,
                                                    numberFormat(format, true), sliderFlags(flags));
            return std::make_tuple(changed, v);
        },
        py::arg("label"), py::arg("v"), py::arg("v_min"), py::arg("v_max"),
        py::arg("format") = "%.3f", py::arg("flags") = 0);
    module.def(
        "SliderInt",
        [](const std::string& label, int v, int min, int max, const std::string& format,
           int flags) {
            requireFrame();
            const bool changed = ImGui::SliderInt(label.c_str(), &v, min, max,
                                                  numberFormat(format, false), sliderFlags(flags));
            return std::make_tuple(changed, v);
        },
        py::arg("label"), py::arg("v"), py::arg("v_min"), py::arg("v_max"),
        py::arg("format") = "%d", py::arg("flags") = 0);
    module.def(
        "DragFloat",
        [](const std::string& label, float v, float speed, float min, float max,
           const std::string& format, int flags) {
            requireFrame();
            const bool changed = ImGui::DragFloat(label.c_str(), &v, speed, min, max,
                                                  numberFormat(format, true), sliderFlags(flags));
            return std::make_tuple(changed, v);
        },
        py::arg("label"), py::arg("v"), py::arg("v_speed") = 1.0f, py::arg("v_min") = 0.0f,
        py::arg("v_max") = 0.0f, py::arg("format") = "%.3f", py::arg("flags") = 0);
    module.def(
        "DragInt",
        [](const std::string& label, int v, float speed, int min, int max,
           const std::string& format, int flags) {
            requireFrame();
            const bool changed = ImGui::DragInt(label.c_str(), &v, speed, min, max,
                                                numberFormat(format, false), sliderFlags(flags));
            return std::make_tuple(changed, v);
        },
        py::arg("label"), py::arg("v"), py::arg("v_speed") = 1.0f, py::arg("v_min") = 0,
        py::arg("v_max") = 0, py::arg("format") = "%d", py::arg("flags") = 0);
}

void defineTextInputs(py::module_& module) {
    module.def(
        "InputText",
        [](const std::string& label, std::string text, int flags) {
            requireFrame();
            const bool changed = ImGui::InputText(label.c_str(), &text, textFlags(flags));
            return std::make_tuple(changed, text);
        },
        py::arg("label"), py::arg("str"), py::arg("flags") = 0);
    module.def(
        "InputTextWithHint",
        [](const std::string& label, const std::string& hint, std::string text, int flags) {
            requireFrame();
            const bool changed =
                ImGui::InputTextWithHint(label.c_str(), hint.c_str(), &text, textFlags(flags));
            return std::make_tuple(changed, text);
        },
        py::arg("label"), py::arg("hint"), py::arg("str"), py::arg("flags") = 0);
    module.def(
        "InputTextMultiline",
        [](const std::string& label, std::string text, const ImVec2& size, int flags) {
            requireFrame();
            const bool changed =
                ImGui::InputTextMultiline(label.c_str(), &text, size, textFlags(flags));
            return std::make_tuple(changed, text);
        },
        py::arg("label"), py::arg("str"), py::arg("size") = ImVec2(0, 0), py::arg("flags") = 0);
}

void defineNumberInputs(py::module_& module) {
    module.def(
        "InputFloat",
        [](const std::string& label, float v, float step, float stepFast, const std::string& format,
           int flags) {
            requireFrame();
            const bool changed = ImGui::InputFloat(label.c_str(), &v, step, stepFast,
                                                   numberFormat(format, true), textFlags(flags));
            return std::make_tuple(changed, v);
        },
        py::arg("label"), py::arg("v"), py::arg("step") = 0.0f, py::arg("step_fast") = 0.0f,
        py::arg("format") = "%.3f", py::arg("flags") = 0);
    module.def(
        "InputInt",
        [](const std::string& label, int v, int step, int stepFast, int flags) {
            requireFrame();
            const bool changed =
                ImGui::InputInt(label.c_str(), &v, step, stepFast, textFlags(flags));
            return std::make_tuple(changed, v);
        },
        py::arg("label"), py::arg("v"), py::arg("step") = 1, py::arg("step_fast") = 100,
        py::arg("flags") = 0);
}

/// Colours as ImVec4 (r, g, b, a from 0 to 1); the three-component editors
/// keep the given alpha.
template <bool (*Edit)(const char*, float*, ImGuiColorEditFlags)>
std::tuple<bool, ImVec4> editColor(const std::string& label, ImVec4 color, int flags) {
    requireFrame();
    float rgba[4] = {color.x, color.y, color.z, color.w};
    const bool changed = Edit(label.c_str(), rgba, flags);
    return {changed, ImVec4(rgba[0], rgba[1], rgba[2], rgba[3])};
}

bool colorPicker4(const char* label, float* rgba, ImGuiColorEditFlags flags) {
    return ImGui::ColorPicker4(label, rgba, flags);
}

void defineColorEditors(py::module_& module) {
    module.def("ColorEdit3", &editColor<&ImGui::ColorEdit3>, py::arg("label"), py::arg("col"),
               py::arg("flags") = 0);
    module.def("ColorEdit4", &editColor<&ImGui::ColorEdit4>, py::arg("label"), py::arg("col"),
               py::arg("flags") = 0);
    module.def("ColorPicker3", &editColor<&ImGui::ColorPicker3>, py::arg("label"), py::arg("col"),
               py::arg("flags") = 0);
    module.def("ColorPicker4", &editColor<&colorPicker4>, py::arg("label"), py::arg("col"),
               py::arg("flags") = 0);
}

void defineWidgetConstants(py::module_& module) {
    addConstants(module, {
                             // ImGuiInputTextFlags_
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CharsDecimal),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CharsHexadecimal),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CharsUppercase),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CharsNoBlank),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_AutoSelectAll),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_EnterReturnsTrue),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CallbackCompletion),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CallbackHistory),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CallbackAlways),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CallbackCharFilter),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_AllowTabInput),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CtrlEnterForNewLine),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_NoHorizontalScroll),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_AlwaysOverwrite),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_ReadOnly),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_Password),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_NoUndoRedo),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CharsScientific),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CallbackResize),
                             TM_IMGUI_CONSTANT(ImGuiInputTextFlags_CallbackEdit),
                             // ImGuiSliderFlags_
                             TM_IMGUI_CONSTANT(ImGuiSliderFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiSliderFlags_AlwaysClamp),
                             TM_IMGUI_CONSTANT(ImGuiSliderFlags_Logarithmic),
                             TM_IMGUI_CONSTANT(ImGuiSliderFlags_NoRoundToFormat),
                             TM_IMGUI_CONSTANT(ImGuiSliderFlags_NoInput),
                             TM_IMGUI_CONSTANT(ImGuiSliderFlags_InvalidMask_),
                             // ImGuiColorEditFlags_
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_None),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_NoAlpha),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_NoPicker),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_NoOptions),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_NoSmallPreview),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_NoInputs),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_NoTooltip),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_NoLabel),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_NoSidePreview),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_NoDragDrop),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_NoBorder),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_AlphaBar),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_AlphaPreview),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_AlphaPreviewHalf),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_HDR),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_DisplayRGB),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_DisplayHSV),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_DisplayHex),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_Uint8),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_Float),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_PickerHueBar),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_PickerHueWheel),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_InputRGB),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_InputHSV),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_DefaultOptions_),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_DisplayMask_),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_DataTypeMask_),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_PickerMask_),
                             TM_IMGUI_CONSTANT(ImGuiColorEditFlags_InputMask_),
                         });
}

}  // namespace

void defineInputWidgets(py::module_& module) {
    defineSlidersAndDrags(module);
    defineTextInputs(module);
    defineNumberInputs(module);
    defineColorEditors(module);
    defineWidgetConstants(module);
}

}  // namespace Tumbra::Bindings::ImGuiModule
