#pragma once

#include "core/host/default_host_interface.h"
#include "core/logging/logging_capture.h"
#include "core/main/singletons.h"

/// The singletons that start-up creates, a default host interface and the
/// log captured; each test runs in a process of its own.
class HostDefaults : public LoggingCapture {
protected:
    void SetUp() override {
        LoggingCapture::SetUp();
        Tumbra::Context::createSingletons();
    }

    Tumbra::Host::DefaultHostInterface host;
};
