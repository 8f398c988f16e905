#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "core/api/logging.h"
#include "core/logging/output_streams.h"
#include "logging_capture.h"

using LoggingOutputStreams = LoggingCapture;

TEST_F(LoggingOutputStreams, PrintAndWarningReturnTheStoredStreams) {
    EXPECT_EQ(TmPrint(), &out);
    EXPECT_EQ(TmWarning(), &std::cerr);
    std::ostringstream errors;
    spdlog::logger* defaultLogger = spdlog::default_logger_raw();
    TmSetLoggingErrorStream(&errors);
    EXPECT_EQ(TmWarning(), &errors);
    EXPECT_EQ(&Tumbra::getLoggingErrorStream(), &errors);
    EXPECT_EQ(spdlog::default_logger_raw(), defaultLogger);
    *TmPrint() << "printed";
    EXPECT_EQ(out.str(), "printed");
}

TEST_F(LoggingOutputStreams, NullStreamsFallBackOnlyInTheGettersAndNewLoggers) {
    TmSetLoggingOutStream(nullptr);
    TmSetLoggingErrorStream(nullptr);
    EXPECT_EQ(TmPrint(), nullptr);
    EXPECT_EQ(TmWarning(), nullptr);
    EXPECT_EQ(&Tumbra::getLoggingOutStream(), &std::cout);
    EXPECT_EQ(&Tumbra::getLoggingErrorStream(), &std::cerr);

    testing::internal::CaptureStdout();
    TmLog(TmLoggingLevel::kInfo, TmLoggingName::kPython) << "to standard output" << std::endl;
    spdlog::info("default too");
    std::cout.flush();
    const std::string captured = testing::internal::GetCapturedStdout();
    EXPECT_NE(captured.find("[Python] [info] to standard output\n"), std::string::npos) << captured;
    EXPECT_NE(captured.find("[Tumbra] [info] default too\n"), std::string::npos) << captured;
}

TEST(LoggingNullStream, DebugDiscardsEverythingAndNeverFails) {
    std::ostream& debug = *TmDebug();
    EXPECT_NE(&debug, TmPrint());
    debug << std::string(100000, 'x') << 1.5 << std::endl;
    debug.put('y').write("abc", 3);
    EXPECT_TRUE(debug.good());
    EXPECT_EQ(TmDebug(), &debug);
}
