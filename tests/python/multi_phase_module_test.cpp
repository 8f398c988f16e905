#include <gtest/gtest.h>

#include <imgui.h>

#include <stdexcept>
#include <string>

#include "python/bindings/multi_phase_module.h"
#include "python/embedded/new_ref.h"
#include "python_host.h"

// Built-in modules of multi-phase initialisation: failures of their bodies
// surface as ImportError; the module imgui on the library's Dear ImGui context.

namespace {

namespace py = pybind11;
using Tumbra::PythonRAII::PyNewRef;

void importsWhatIsMissing(py::module_&) {
    py::module_::import("no_such_module");
}

void throwsItsOwnError(py::module_&) {
    throw std::length_error("the body gave up");
}

Tumbra::Bindings::MultiPhaseModule<importsWhatIsMissing> gImporting("importing");
Tumbra::Bindings::MultiPhaseModule<throwsItsOwnError> gThrowing("throwing");

/// Creates and executes a module of the definition; the text of the
/// ImportError it raised and of that error's cause ("" when there is none).
std::pair<std::string, std::string> importError(PyObject* definition) {
    PyNewRef machinery(PyImport_ImportModule("importlib.machinery"));
    PyNewRef spec(PyObject_CallMethod(machinery.get(), "ModuleSpec", "sO", "broken", Py_None));
    PyNewRef module(
        PyModule_FromDefAndSpec(reinterpret_cast<PyModuleDef*>(definition), spec.get()));
    EXPECT_NE(module.get(), nullptr);
    EXPECT_EQ(PyModule_ExecDef(module.get(), reinterpret_cast<PyModuleDef*>(definition)), -1);
    EXPECT_TRUE(PyErr_ExceptionMatches(PyExc_ImportError));
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    PyNewRef owned[] = {PyNewRef(type), PyNewRef(value), PyNewRef(traceback)};
    PyNewRef text(PyObject_Str(value));
    PyNewRef cause(PyException_GetCause(value));
    PyNewRef causeText(cause ? PyObject_Str(cause.get()) : PyUnicode_FromString(""));
    return {PyUnicode_AsUTF8(text.get()), PyUnicode_AsUTF8(causeText.get())};
}

class PythonModules : public PythonHost {};

TEST_F(PythonModules, APythonErrorOfTheBodyBecomesImportErrorWithItAsCause) {
    const auto [text, cause] = importError(gImporting.init());
    EXPECT_EQ(text, "Encountered an error while initializing the extension.");
    EXPECT_EQ(cause, "No module named 'no_such_module'");
}

TEST_F(PythonModules, AnotherExceptionOfTheBodyBecomesImportErrorWithItsText) {
    const auto [text, cause] = importError(gThrowing.init());
    EXPECT_EQ(text, "the body gave up");
    EXPECT_EQ(cause, "");
}

TEST_F(PythonModules, ImguiReadsTheMainViewportOfTheCurrentContext) {
    EXPECT_EQ(TmEvalPython("imgui.__spec__.origin", "import imgui"), "built-in");
    ImGui::NewFrame();
    EXPECT_EQ(
        TmEvalPython("(viewport.Size.x, viewport.Size.y)", "viewport = imgui.GetMainViewport()"),
        "(1920.0, 1080.0)");
    ImGui::EndFrame();

    ImGuiContext* context = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(nullptr);
    EXPECT_EQ(TmEvalPython("imgui.GetMainViewport()", ""), "");
    EXPECT_NE(records().find("RuntimeError: No Dear ImGui context exists"), std::string::npos)
        << records();
    ImGui::SetCurrentContext(context);
}

}  // namespace
