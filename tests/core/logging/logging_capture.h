#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include <spdlog/spdlog.h>

#include "core/logging/loggers.h"
#include "core/logging/output_streams.h"

/// Sends every logger made during a test to `out`, and leaves logging as it
/// was at load afterwards.
class LoggingCapture : public ::testing::Test {
protected:
    void SetUp() override { Tumbra::setLoggingOutStream(&out); }

    void TearDown() override {
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Logging::destroy());
        Tumbra::setLoggingOutStream(&std::cout);
        Tumbra::setLoggingErrorStream(&std::cerr);
        spdlog::set_level(spdlog::level::info);
    }

    /// The records written to `stream`, each without its time stamp, which
    /// must be the logging library's default "[YYYY-MM-DD HH:MM:SS.mmm] ".
    static std::string withoutTimes(const std::ostringstream& stream) {
        static const std::regex stamp(R"((^|\n)\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\] )");
        return std::regex_replace(stream.str(), stamp, "$1");
    }

    std::string records() const { return withoutTimes(out); }

    std::ostringstream out;
};
