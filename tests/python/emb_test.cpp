#include <gtest/gtest.h>

#include <Python.h>

#include <string>
#include <vector>

#include "python/embedded/emb.h"
#include "python_host.h"

// The capture of sys.stdout and sys.stderr.

namespace {

class PythonCapture : public PythonHost {};

TEST_F(PythonCapture, PrintWritesTheTextAndTheLineEndToStreamAndBuffer) {
    (void)TmPythonClearBuffer();
    EXPECT_EQ(TmExecutePython("print('hello')"), TmStatus::kSuccess);
    EXPECT_EQ(out.str(), "hello\n");
    EXPECT_EQ(TmPythonGetBuffer(), "hello\n");

    std::vector<std::string> writes;
    Tumbra::emb::set_stdout([&](const std::string& text) { writes.push_back(text); });
    EXPECT_EQ(TmExecutePython("print('hello')"), TmStatus::kSuccess);
    EXPECT_EQ(writes, (std::vector<std::string>{"hello", "\n"}));
}

TEST_F(PythonCapture, ASecondInstallationKeepsTheObjectAndReplacesTheCallback) {
    PyObject* installed = PySys_GetObject("stdout");
    std::string second;
    Tumbra::emb::set_stdout([&](const std::string& text) { second += text; });
    EXPECT_EQ(PySys_GetObject("stdout"), installed);
    (void)TmPythonClearBuffer();
    EXPECT_EQ(TmExecutePython("print('to the second')"), TmStatus::kSuccess);
    EXPECT_EQ(second, "to the second\n");
    EXPECT_EQ(TmPythonGetBuffer(), "");
}

TEST_F(PythonCapture, ResettingPutsBackTheStreamsFoundAtTheFirstInstallation) {
    Tumbra::emb::reset_stdout();
    Tumbra::emb::reset_stderr();
    EXPECT_EQ(
        TmEvalPython("sys.stdout is sys.__stdout__ and sys.stderr is sys.__stderr__", "import sys"),
        "True");
    Tumbra::emb::set_stderr([](const std::string&) {});
    EXPECT_EQ(TmEvalPython("type(sys.stderr).__name__", "import sys"), "StderrType");
}

TEST_F(PythonCapture, AFailingCallbackRaisesInPython) {
    Tumbra::emb::set_stdout([](const std::string&) { throw std::runtime_error("sink broken"); });
    EXPECT_EQ(TmEvalPython("caught",
                           "try:\n    print('x')\nexcept RuntimeError as e:\n    caught = str(e)"),
              "sink broken");
}

}  // namespace
