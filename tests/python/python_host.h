#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/api/context.h"
#include "core/api/lifecycle.h"
#include "core/api/logging.h"
#include "core/api/python.h"
#include "core/host/host_interface.h"
#include "core/logging/logging_capture.h"

/// A host that records the context state at each of its flushes.
class RecordingHost : public Tumbra::Host::Interface {
public:
    TmStatus flush() override {
        flushStates.push_back(TmGetContextState());
        return TmStatus::kSuccess;
    }
    std::vector<TmContextState> flushStates;
};

/// The library started headless with `host`; every logger writes to `out`,
/// and so does Python's standard output.
class PythonHost : public LoggingCapture {
protected:
    void SetUp() override {
        LoggingCapture::SetUp();
        ASSERT_EQ(TmInit(&host, TmContextState::kExecutingScript), TmStatus::kSuccess);
    }

    RecordingHost host;
};
