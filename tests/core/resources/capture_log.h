#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "core/logging/loggers.h"
#include "core/logging/output_streams.h"

// Captures, for the life of the object, the warning stream and the records
// of every logger made meanwhile; leaves logging as it was at load.
class CaptureLog {
public:
    CaptureLog() {
        Tumbra::setLoggingOutStream(&records_);
        Tumbra::setLoggingErrorStream(&warnings_);
    }
    ~CaptureLog() {
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Logging::destroy());
        Tumbra::setLoggingOutStream(&std::cout);
        Tumbra::setLoggingErrorStream(&std::cerr);
    }

    std::string warnings() const { return warnings_.str(); }
    std::string records() const { return records_.str(); }

private:
    std::ostringstream records_;
    std::ostringstream warnings_;
};
