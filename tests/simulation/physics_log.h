#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/logging/logging_capture.h"

/// Captures the log; `logged` gives the physics logger's records as
/// "[level] text", in order.
class PhysicsLogTest : public LoggingCapture {
protected:
    std::vector<std::string> logged() const {
        static const std::string prefix = "[PhysicsSystem] ";
        std::vector<std::string> lines;
        std::istringstream in(records());
        for (std::string line; std::getline(in, line);)
            if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
        return lines;
    }

    /// Forgets what was logged so far.
    void clearLog() { out.str({}); }
};
