#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/api/lifecycle.h"
#include "core/api/logging.h"
#include "core/api/python.h"
#include "core/logging/logging_capture.h"

// Start-up with TUMBRA_PYTHON_PATH set: each case runs in a process of its
// own with the folders its registration gives (tests/python/CMakeLists.txt),
// in a working directory whose "main.py" must never run.

namespace {

std::string fixture(const char* name) {
    return std::string(TUMBRA_FIXTURES) + "/" + name;
}

class PythonPath : public LoggingCapture {
protected:
    /// The value of a Python expression; the global script imports what it needs.
    static std::string eval(const std::string& expression) {
        return TmEvalPython(expression, "import atexit, builtins, sys, tumbrac");
    }

    bool logged(const std::string& text) const { return records().find(text) != std::string::npos; }
};

TEST_F(PythonPath, EmptyEntriesReadNothingFromTheWorkingDirectory) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kExecutingScript), TmStatus::kSuccess);
    EXPECT_TRUE(logged(std::string("[Python] [info] Loading Python modules from disk @ ") +
                       std::getenv("TUMBRA_PYTHON_PATH") + "\n"))
        << records();
    // The folders are on sys.path, the working directory ("") is not.
    EXPECT_EQ(eval("sys.path[-2:]"),
              "['" + fixture("marker_main") + "', '" + fixture("scaffold_only") + "']");
    EXPECT_EQ(eval("'' in sys.path"), "False");
    // The last "main.py" ran, no other: the stubs are still in place.
    EXPECT_EQ(eval("hasattr(builtins, 'ran_marker_main') or hasattr(builtins, "
                   "'ran_from_working_directory')"),
              "False");
    EXPECT_EQ(eval("tumbrac.installed()"), "False");
    const std::vector<std::pair<const char*, const char*>> stubs{
        {"setup", "Perform one-time setup, called during TmInit"},
        {"tick", "Call on modal operators and increment animation timer"},
        {"draw", "Pass immediate-mode commands to ImGui and Core"},
        {"flush", "Execute any deferred operators"},
        {"on_exit", "Do final clean up prior to Core being unloaded from memory"},
    };
    for (const auto& [name, doc] : stubs)
        EXPECT_EQ(eval(std::string(name) + ".__doc__"), doc) << name;
    EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_FALSE(logged("Tumbra exec")) << records();
}

TEST_F(PythonPath, AnEmptyMainPyOnDiskLeavesTheCompiledInOne) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kExecutingScript), TmStatus::kSuccess);
    EXPECT_EQ(eval("hasattr(builtins, 'ran_marker_main')"), "False");
    EXPECT_EQ(eval("tumbrac.installed()"), "True");
    EXPECT_EQ(eval("draw.__doc__"), "None");
}

TEST_F(PythonPath, ASyntaxErrorInMainPyFailsStartUp) {
    EXPECT_EQ(TmInit(nullptr, TmContextState::kExecutingScript), TmStatus::kFailure);
    EXPECT_TRUE(logged(
        "[Python] [critical] Tumbra exec failed: Python compile error in <string> at line 1, "
        "column 11:\ndef setup(:\ninvalid syntax (<string>, line 1)\n"))
        << records();
    // The runtime runs on with what was defined; on_exit is not registered:
    // the one exit handler is the bindings' own release of what they keep.
    EXPECT_EQ(eval("on_exit.__doc__"),
              "Do final clean up prior to Core being unloaded from memory");
    EXPECT_EQ(eval("atexit._ncallbacks()"), "1");
    ASSERT_EQ(TmSetLoggingLevel(TmLoggingLevel::kDebug, TmLoggingName::kPython),
              TmStatus::kSuccess);
    out.str("");
    EXPECT_EQ(TmDestroy(), TmStatus::kSuccess);
    EXPECT_TRUE(logged("[Python] [debug] Tumbra Python destroyed.")) << records();
    EXPECT_FALSE(logged("atexit called")) << records();
}

TEST_F(PythonPath, AnExceptionInMainPyFailsStartUp) {
    EXPECT_EQ(TmInit(nullptr, TmContextState::kExecutingScript), TmStatus::kFailure);
    EXPECT_TRUE(
        logged("[Python] [error] Tumbra exec errored: Python eval error raised:\n"
               "Traceback (most recent call last):\n  File \"<string>\", line 4, in <module>\n"
               "ValueError: main.py raised\n"))
        << records();
    EXPECT_EQ(eval("builtins.ran_raising_main"), "True");
}

TEST_F(PythonPath, APackageOnDiskWinsOverTheCompiledInOne) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kExecutingScript), TmStatus::kSuccess);
    EXPECT_EQ(eval("tumbra.from_disk"), "True");
    EXPECT_EQ(eval("tumbra.__file__"), fixture("package") + "/tumbra/__init__.py");
    // What the package on disk lacks comes from the resources.
    EXPECT_EQ(eval("type(tumbra.ui.__loader__).__name__"), "TmModuleLoader");
    EXPECT_EQ(eval("tumbrac.installed()"), "True");
}

}  // namespace
