#include "core/api/python.h"

#include "python/python_system.h"

TmStatus TmExecutePython(const std::string& code) {
    return Tumbra::PythonSystem::exec(code);
}

TmStatus TmExecutePythonFile(const std::filesystem::path& path) {
    return Tumbra::PythonSystem::execFile(path);
}

TmStatus TmExecutePythonScript(const std::string& code, const std::string& name) {
    return Tumbra::PythonSystem::execScript(code, name);
}

std::string TmEvalPython(const std::string& expression, const std::string& globalScript) {
    return Tumbra::PythonSystem::eval(expression, globalScript);
}

int TmPythonCli(int argc, char** argv) {
    return Tumbra::PythonSystem::cli(argc, argv);
}

const std::string& TmPythonGetBuffer() {
    return Tumbra::PythonSystem::getBuffer();
}

TmStatus TmPythonClearBuffer() {
    return Tumbra::PythonSystem::clearBuffer();
}
