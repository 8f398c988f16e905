#pragma once

#include <Python.h>

namespace Tumbra::PythonRAII {

/// Holds the interpreter lock for a scope, on any thread: a no-op on the host's
/// thread, which holds it from start-up, otherwise the lock is taken and
/// given back.
class InterpreterLock {
public:
    InterpreterLock() : state_(PyGILState_Ensure()) {}
    InterpreterLock(const InterpreterLock&) = delete;
    InterpreterLock& operator=(const InterpreterLock&) = delete;
    ~InterpreterLock() { PyGILState_Release(state_); }

private:
    PyGILState_STATE state_;
};

}  // namespace Tumbra::PythonRAII
