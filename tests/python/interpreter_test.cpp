#include <gtest/gtest.h>

#include <Python.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/api/manipulator.h"
#include "core/api/render.h"
#include "python/embedded/python_embedded.h"
#include "python/python_system.h"
#include "python_host.h"

// The interpreter host: running code, evaluating expressions and their
// failures, the console buffer, the frame's "tick()" and "draw()" and shut-down.

namespace {

class PythonInterpreter : public PythonHost {};

TEST_F(PythonInterpreter, StartsIsolatedAndQuietlyFromTheResources) {
    EXPECT_EQ(records(), "");
    // The standard library of the interpreter the build found, and nothing else.
    const std::string lib = std::string(TUMBRA_PYTHON_HOME) + "/lib/python";
    EXPECT_EQ(TmEvalPython("sys.path", "import sys"),
              "['" + lib + "311.zip', '" + lib + "3.11', '" + lib + "3.11/lib-dynload']");
    EXPECT_EQ(TmEvalPython("(sys.flags.isolated, sys.flags.no_site, sys.dont_write_bytecode)", ""),
              "(1, 1, True)");
    EXPECT_EQ(TmEvalPython("sys.executable", ""), TUMBRA_PYTHON_PROGRAM);
    // The compiled-in "main.py" ran its setup().
    EXPECT_EQ(TmEvalPython("tm.installed()", ""), "True");
    EXPECT_EQ(TmEvalPython("type(sys.stdout).__name__, type(sys.stderr).__name__", ""),
              "('StdoutType', 'StderrType')");
}

struct EvalCase {
    const char* expression;
    const char* globalScript;
    const char* result;
    const char* logged;  ///< part of what is logged, or empty when nothing is
};

TEST_F(PythonInterpreter, EvaluatesAfterTheGlobalScript) {
    const std::vector<EvalCase> cases{
        {"1 + 1", "", "2", ""},
        {"'a'", "", "a", ""},
        {"[1, 'b']", "", "[1, 'b']", ""},
        {"x", "x = 5", "5", ""},
        {"1 / 0", "", "",
         "[Python] [error] Tumbra expression eval errored: Python eval error raised:\n"},
        {"1 +", "", "",
         "[Python] [critical] Tumbra expression eval failed: Python compile error in"},
        {"z", "z = 3\nraise KeyError('late')", "3",
         "[Python] [error] Tumbra globalScript exec errored: Python eval error raised:\n"},
        {"w", "w = (", "", "[Python] [critical] Tumbra globalScript exec failed: "},
    };
    for (const EvalCase& c : cases) {
        out.str("");
        EXPECT_EQ(TmEvalPython(c.expression, c.globalScript), c.result)
            << c.expression << " after " << c.globalScript;
        if (*c.logged)
            EXPECT_NE(records().find(c.logged), std::string::npos) << c.expression << ":\n"
                                                                   << records();
        else
            EXPECT_EQ(records(), "") << c.expression;
    }
}

TEST_F(PythonInterpreter, EvaluatesWithTheLockReleasedByTheHost) {
    PyThreadState* state = PyEval_SaveThread();
    EXPECT_EQ(TmEvalPython("6 * 7", ""), "42");
    PyEval_RestoreThread(state);
}

TEST_F(PythonInterpreter, LogsACompileErrorWithItsPlaceAndLine) {
    EXPECT_EQ(TmExecutePython("x = 1\ndef f(:\n    pass\n"), TmStatus::kFailure);
    EXPECT_EQ(records(),
              "[Python] [critical] Tumbra exec failed: Python compile error in <string> at line 2, "
              "column 7:\ndef f(:\ninvalid syntax (<string>, line 2)\n");
    // Nothing of the text ran.
    EXPECT_EQ(TmEvalPython("'x' in globals()", ""), "False");
}

TEST_F(PythonInterpreter, LogsAnExceptionWithItsTracebackAndKeepsWhatRan) {
    EXPECT_EQ(TmExecutePython("kept = 1\nraise ValueError('broken')"), TmStatus::kFailure);
    EXPECT_EQ(records(),
              "[Python] [error] Tumbra exec errored: Python eval error raised:\n"
              "Traceback (most recent call last):\n  File \"<string>\", line 2, in <module>\n"
              "ValueError: broken\n\n");
    EXPECT_EQ(TmEvalPython("kept", ""), "1");
    EXPECT_EQ(TmExecutePython("kept += 1"), TmStatus::kSuccess);
    EXPECT_EQ(TmEvalPython("kept", ""), "2");
}

TEST_F(PythonInterpreter, RefusesSourceWithANulByte) {
    const std::string code("marker = 1\0marker = 2", 21);
    EXPECT_EQ(TmExecutePython(code), TmStatus::kFailure);
    EXPECT_EQ(records(),
              "[Python] [critical] Tumbra exec failed: Python compile error: source code string "
              "cannot contain null bytes\n");
    EXPECT_EQ(TmEvalPython("'marker' in globals()", ""), "False");
}

TEST_F(PythonInterpreter, ExecutesAFileWithItsPathAsFile) {
    const std::filesystem::path path =
        std::filesystem::path(TUMBRA_TEST_BINARY_DIR) / "exec_file.py";
    std::ofstream(path) << "import sys\nfrom_file = __file__\nlast = 'no line end'";
    EXPECT_EQ(TmExecutePythonFile(path), TmStatus::kSuccess);
    EXPECT_EQ(TmEvalPython("from_file", ""), path.string());
    EXPECT_EQ(TmEvalPython("last", ""), "no line end");
    EXPECT_EQ(records(), "");
}

TEST_F(PythonInterpreter, RefusesAFileThatCannotBeOpened) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/no/such/script.py", "/no/such/script.py"},
        {TUMBRA_TEST_BINARY_DIR, TUMBRA_TEST_BINARY_DIR},
        // Not the file before the NUL byte.
        {std::string("/etc/hostname\0.py", 17), "/etc/hostname\\0.py"},
    };
    for (const auto& [path, shown] : cases) {
        out.str("");
        EXPECT_EQ(TmExecutePythonFile(path), TmStatus::kFailure);
        EXPECT_EQ(records(), "[Python] [critical] Tumbra execFile failed: Failed to open file: " +
                                 shown + "\n");
    }
}

TEST_F(PythonInterpreter, ScriptsSetFileUnlessNamedString) {
    EXPECT_EQ(TmExecutePythonScript("seen = __file__", "my_script.py"), TmStatus::kSuccess);
    EXPECT_EQ(TmEvalPython("seen", ""), "my_script.py");
    EXPECT_EQ(TmExecutePython("del __file__"), TmStatus::kSuccess);
    EXPECT_EQ(TmExecutePythonScript("unnamed = 1", "<string>"), TmStatus::kSuccess);
    EXPECT_EQ(TmEvalPython("'__file__' in globals()", ""), "False");
}

TEST_F(PythonInterpreter, ScriptsFlushTheScriptLayerAndThenTheHost) {
    EXPECT_EQ(TmExecutePython("flushed = []\ndef flush():\n    flushed.append(len(flushed))"),
              TmStatus::kSuccess);
    struct ScriptCase {
        const char* code;
        TmStatus status;
        const char* flushed;  ///< the script layer's flushes so far
        std::size_t hostFlushes;
    };
    const std::vector<ScriptCase> cases{
        {"pass", TmStatus::kSuccess, "[0]", 1},
        // A Python exception: neither runs "flush()", the host's flush all the same.
        {"raise RuntimeError('x')", TmStatus::kFailure, "[0]", 2},
        // A compile error: no flush at all.
        {"def (", TmStatus::kFailure, "[0]", 2},
        {"pass", TmStatus::kSuccess, "[0, 1]", 3},
    };
    for (const ScriptCase& c : cases) {
        EXPECT_EQ(TmExecutePythonScript(c.code, "script.py"), c.status) << c.code;
        EXPECT_EQ(TmEvalPython("flushed", ""), c.flushed) << c.code;
        EXPECT_EQ(host.flushStates.size(), c.hostFlushes) << c.code;
    }
    EXPECT_NE(
        records().find("[Python] [error] Tumbra execScript errored: Python eval error raised:\n"),
        std::string::npos);
    EXPECT_NE(
        records().find("[Python] [critical] Tumbra execScript failed: Python compile error in "
                       "script.py at line 1"),
        std::string::npos);
}

TEST_F(PythonInterpreter, ScriptsRunWhileExecutingScriptIsSetAndKeepAStateThatHeldIt) {
    // Started headless, the state holds kExecutingScript already.
    EXPECT_EQ(TmExecutePythonScript("pass", "a.py"), TmStatus::kSuccess);
    EXPECT_EQ(TmGetContextState(), TmContextState::kExecutingScript);
    ASSERT_EQ(TmUnsetContextState(TmContextState::kExecutingScript), TmStatus::kSuccess);
    EXPECT_EQ(TmExecutePythonScript("pass", "b.py"), TmStatus::kSuccess);
    EXPECT_EQ(TmGetContextState(), TmContextState::kIdle);
    ASSERT_EQ(host.flushStates.size(), 2u);
    EXPECT_EQ(host.flushStates[1], TmContextState::kExecutingScript);
}

TEST_F(PythonInterpreter, ClearingReportsWhetherTheBufferHeldText) {
    (void)TmPythonClearBuffer();
    EXPECT_EQ(TmPythonClearBuffer(), TmStatus::kFailure);
    EXPECT_EQ(TmExecutePython("print('hello')"), TmStatus::kSuccess);
    EXPECT_EQ(TmPythonGetBuffer(), "hello\n");
    EXPECT_EQ(out.str(), "hello\n");
    EXPECT_EQ(TmPythonClearBuffer(), TmStatus::kSuccess);
    EXPECT_EQ(TmPythonGetBuffer(), "");
}

TEST_F(PythonInterpreter, InterleavesStandardOutputAndErrorInTheBuffer) {
    (void)TmPythonClearBuffer();
    EXPECT_EQ(TmExecutePython("import sys\nprint('a')\nprint('b', file=sys.stderr)\nprint('c')"),
              TmStatus::kSuccess);
    EXPECT_EQ(TmPythonGetBuffer(), "a\nb\nc\n");
}

TEST_F(PythonInterpreter, EachFrameTicksAndLogsATickThatRaises) {
    EXPECT_EQ(TmExecutePython("ticks = 0\ndef tick():\n    global ticks\n    ticks += 1"),
              TmStatus::kSuccess);
    EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(TmEvalPython("ticks", ""), "2");
    EXPECT_EQ(TmEvalPython("tm.getTick()", ""), "2");
    EXPECT_EQ(records(), "");

    EXPECT_EQ(TmExecutePython("def tick():\n    raise ValueError('tick')"), TmStatus::kSuccess);
    EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    const std::string logged = "[Python] [error] Tumbra exec errored: Python eval error raised:\n"
                               "Traceback (most recent call last):\n"
                               "  File \"<string>\", line 1, in <module>\n"
                               "  File \"<string>\", line 2, in tick\nValueError: tick\n\n";
    EXPECT_EQ(records(), logged + logged);
    EXPECT_EQ(host.flushStates.size(), 4u);
}

TEST_F(PythonInterpreter, EachFrameRunsTheTickAndDrawCallsCompiledOnce) {
    // The interface is drawn by the script layer while the manipulator is active.
    ASSERT_EQ(TmManipulatorEnter(), TmStatus::kSuccess);
    struct Entry {
        const char* name;
        void (*frame)();
    };
    const Entry entries[] = {
        {"tick", [] { EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess); }},
        {"draw", [] { (void)TmRender(true); }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        // Each caller's code is kept, so a call compiled anew would be another object.
        const std::string name = entry.name;
        EXPECT_EQ(TmExecutePython("import sys\ncallers = []\ndef " + name +
                                  "():\n    callers.append(sys._getframe(1).f_code)"),
                  TmStatus::kSuccess);
        for (int frame = 0; frame < 3; ++frame) entry.frame();
        EXPECT_EQ(TmEvalPython("len(callers), callers[0] is callers[1] is callers[2], "
                               "callers[0].co_filename",
                               ""),
                  "(3, True, '<string>')");
    }
    EXPECT_EQ(records(), "");
    (void)TmManipulatorExit();
}

TEST_F(PythonInterpreter, FinalisingRunsTheAtexitHandlersIntoTheStreamsBeforeTheCapture) {
    ASSERT_EQ(TmSetLoggingLevel(TmLoggingLevel::kDebug, TmLoggingName::kPython),
              TmStatus::kSuccess);
    EXPECT_EQ(TmExecutePython("import atexit\natexit.register(lambda: print('at exit'))"),
              TmStatus::kSuccess);
    (void)TmPythonClearBuffer();
    EXPECT_EQ(TmDestroy(), TmStatus::kSuccess);
    EXPECT_EQ(TmPythonGetBuffer(), "");
    EXPECT_NE(records().find("[Python] [debug] Tumbra Python atexit called.\n"
                             "[Python] [debug] Tumbra Python destroyed.\n"),
              std::string::npos)
        << records();
    EXPECT_FALSE(Tumbra::PythonEmbedded::isRunning());
    EXPECT_EQ(TmExecutePython("pass"), TmStatus::kUninitialised);
}

/// Standard input read from a file for the length of a scope.
class StandardInputFrom {
public:
    explicit StandardInputFrom(const std::string& text) : saved_(dup(STDIN_FILENO)) {
        std::FILE* file = std::tmpfile();
        std::fputs(text.c_str(), file);
        std::rewind(file);
        dup2(fileno(file), STDIN_FILENO);
        std::fclose(file);
    }
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;
    ~StandardInputFrom() {
        dup2(saved_, STDIN_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

TEST_F(PythonInterpreter, TheConsoleRunsStandardInputAndKeepsTheInterpreter) {
    char program[] = "tumbra";
    char option[] = "--flag";
    char* argv[] = {program, option};
    struct ConsoleCase {
        const char* input;
        int exitCode;
    };
    for (const ConsoleCase& c :
         {ConsoleCase{"print(6 * 7)\n", 0}, ConsoleCase{"raise SystemExit(3)\n", 3},
          ConsoleCase{"import sys\nsys.exit('bye')\n", 1}}) {
        (void)TmPythonClearBuffer();
        const StandardInputFrom input(c.input);
        EXPECT_EQ(TmPythonCli(2, argv), c.exitCode) << c.input;
    }
    EXPECT_NE(TmPythonGetBuffer().find("bye\n"), std::string::npos) << TmPythonGetBuffer();
    EXPECT_EQ(TmEvalPython("sys.argv", "import sys"), "['tumbra', '--flag']");

    // The console ran in the globals of "__main__".
    const StandardInputFrom input("from_console = 1\n");
    EXPECT_EQ(TmPythonCli(1, argv), 0);
    EXPECT_EQ(TmEvalPython("from_console", ""), "1");

    // Finalising leaves the capture in place: the atexit handler's text lands in the buffer.
    EXPECT_EQ(TmExecutePython("import atexit\natexit.register(lambda: print('at exit'))"),
              TmStatus::kSuccess);
    (void)TmPythonClearBuffer();
    EXPECT_EQ(TmDestroy(), TmStatus::kSuccess);
    EXPECT_EQ(TmPythonGetBuffer(), "at exit\n");
}

TEST_F(PythonInterpreter, QuitDestroysTheLibraryAndEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            (void)TmExecutePython("import atexit, sys\natexit.register(lambda: print('finalised', "
                                  "file=sys.__stderr__))");
            (void)TmExecutePython("tm.quit(3)");
        },
        testing::ExitedWithCode(3), "finalised");
}

TEST(PythonNotRunning, AnswersUninitialisedBeforeStartUp) {
    char program[] = "tumbra";
    char* argv[] = {program};
    EXPECT_EQ(TmExecutePython("pass"), TmStatus::kUninitialised);
    EXPECT_EQ(TmExecutePythonFile("/tmp/x.py"), TmStatus::kUninitialised);
    EXPECT_EQ(TmExecutePythonScript("pass", "x.py"), TmStatus::kUninitialised);
    EXPECT_EQ(TmEvalPython("1", ""), "");
    EXPECT_EQ(TmPythonCli(1, argv), 1);
    EXPECT_EQ(TmPythonClearBuffer(), TmStatus::kFailure);
}

TEST(PythonEnvPaths, SplitAtEveryColonKeepingEmptyPieces) {
    using Pieces = std::vector<std::string>;
    const std::vector<std::pair<std::string, Pieces>> cases{{"a::b", {"a", "", "b"}},
                                                            {"a:", {"a", ""}},
                                                            {"", {""}},
                                                            {"/x/y", {"/x/y"}},
                                                            {":", {"", ""}}};
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(Tumbra::PythonEmbedded::splitEnvPaths(text), pieces) << '"' << text << '"';
}

}  // namespace
