#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <stdexcept>
#include <string>

#include "core/api/logging.h"
#include "core/logging/loggers.h"
#include "logging_capture.h"

namespace Logging = Tumbra::Logging;

namespace {

constexpr std::array<const char*, 13> kNames{"",
                                             "Scene",
                                             "Solver",
                                             "Marker",
                                             "Evaluation",
                                             "DG",
                                             "Properties",
                                             "ManipulatorSystem",
                                             "PhysicsSystem",
                                             "Host",
                                             "Python",
                                             "Anim",
                                             "Renderer"};

TmLoggingName nameAt(std::size_t index) {
    return static_cast<TmLoggingName>(index);
}

}  // namespace

using LoggingRecords = LoggingCapture;

TEST_F(LoggingRecords, FlushedLineIsOneRecordInTheDefaultFormat) {
    TmLog(TmLoggingLevel::kWarning, TmLoggingName::kScene) << "word" << std::endl;
    EXPECT_TRUE(std::regex_match(
        out.str(),
        std::regex(
            R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\] \[Scene\] \[warning\] word\n)")))
        << out.str();
}

TEST_F(LoggingRecords, EveryFlushSendsOneRecordWithoutOneTrailingNewline) {
    std::ostream& stream = TmLog(TmLoggingLevel::kInfo, TmLoggingName::kSolver);
    stream << "a " << 1 << std::endl;
    stream << "b\n" << std::flush;
    stream << "c\n\n" << std::flush;
    stream << TmStatus::kFailure << ' ' << 0.12345 << std::endl;
    stream << "never flushed";
    EXPECT_EQ(records(), "[Solver] [info] a 1\n[Solver] [info] b\n[Solver] [info] c\n\n[Solver] "
                         "[info] kFailure 0.123\n");
}

TEST_F(LoggingRecords, DefaultNameHasNoNameInItsRecords) {
    TmLog(TmLoggingLevel::kError, TmLoggingName::kDefault) << "plain" << std::endl;
    EXPECT_EQ(records(), "[error] plain\n");
}

TEST_F(LoggingRecords, LevelsBelowTheLoggersAreFilteredAndForgotten) {
    EXPECT_EQ(TmStatus::kSuccess, Logging::create(TmLoggingName::kScene));
    ASSERT_EQ(TmSetLoggingLevel(TmLoggingLevel::kWarning, TmLoggingName::kScene),
              TmStatus::kSuccess);
    for (int level = 0; level <= 5; ++level)
        TmLog(static_cast<TmLoggingLevel>(level), TmLoggingName::kScene)
            << "at " << level << std::endl;
    EXPECT_EQ(records(), "[Scene] [warning] at 3\n[Scene] [error] at 4\n[Scene] [critical] at 5\n");

    out.str("");
    TmLog(TmLoggingLevel::kDebug, TmLoggingName::kScene) << "hidden" << std::endl;
    EXPECT_EQ(TmStatus::kSuccess, TmSetLoggingLevel(TmLoggingLevel::kTrace, TmLoggingName::kScene));
    TmLog(TmLoggingLevel::kDebug, TmLoggingName::kScene) << "shown" << std::endl;
    EXPECT_EQ(records(), "[Scene] [debug] shown\n");
}

TEST_F(LoggingRecords, LevelsPastCriticalWriteToTheInfoStream) {
    std::ostream& info = TmLog(TmLoggingLevel::kInfo, TmLoggingName::kMarker);
    EXPECT_EQ(&TmLog(TmLoggingLevel::kOff, TmLoggingName::kMarker), &info);
    EXPECT_EQ(&TmLog(static_cast<TmLoggingLevel>(42), TmLoggingName::kMarker), &info);
    TmLog(TmLoggingLevel::kOff, TmLoggingName::kMarker) << "six" << std::endl;
    EXPECT_EQ(records(), "[Marker] [info] six\n");
}

TEST_F(LoggingRecords, BacktraceKeepsFilteredLines) {
    EXPECT_EQ(TmStatus::kSuccess, Logging::create(TmLoggingName::kScene));
    Logging::get(TmLoggingName::kScene)->enable_backtrace(4);
    TmLog(TmLoggingLevel::kDebug, TmLoggingName::kScene) << "kept" << std::endl;
    EXPECT_EQ(records(), "");
    Logging::get(TmLoggingName::kScene)->dump_backtrace();
    EXPECT_NE(records().find("[Scene] [debug] kept"), std::string::npos) << records();
}

TEST_F(LoggingRecords, LoggersKeepTheStreamOfTheirCreation) {
    EXPECT_EQ(TmStatus::kSuccess, Logging::create(TmLoggingName::kScene));
    std::ostringstream later;
    TmSetLoggingOutStream(&later);
    TmLog(TmLoggingLevel::kInfo, TmLoggingName::kScene) << "first" << std::endl;
    TmLog(TmLoggingLevel::kInfo, TmLoggingName::kSolver) << "second" << std::endl;
    spdlog::warn("default {}", 3);
    EXPECT_EQ(records(), "[Scene] [info] first\n");
    EXPECT_EQ(withoutTimes(later), "[Solver] [info] second\n[Tumbra] [warning] default 3\n");
    EXPECT_EQ(TmStatus::kSuccess, Logging::destroy());
    TmSetLoggingOutStream(&out);
}

using LoggingLoggers = LoggingCapture;

TEST_F(LoggingLoggers, InitCreatesOneLoggerPerNameAtInfo) {
    ASSERT_EQ(Logging::init(), TmStatus::kSuccess);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        ASSERT_NE(Logging::get(nameAt(i)), nullptr) << i;
        EXPECT_EQ(Logging::get(nameAt(i))->name(), kNames[i]);
        EXPECT_EQ(TmGetLoggingLevel(nameAt(i)), TmLoggingLevel::kInfo);
        // Not registered with the logging library.
        if (i > 0) {
            EXPECT_EQ(spdlog::get(kNames[i]), nullptr);
        }
    }
    EXPECT_EQ(Logging::get(nameAt(kNames.size())), nullptr);
}

TEST_F(LoggingLoggers, CreatingAgainFailsAndKeepsTheLogger) {
    EXPECT_EQ(TmStatus::kSuccess, Logging::init());
    spdlog::logger* scene = Logging::get(TmLoggingName::kScene);
    EXPECT_EQ(TmStatus::kSuccess, TmSetLoggingLevel(TmLoggingLevel::kError, TmLoggingName::kScene));
    EXPECT_EQ(Logging::create(TmLoggingName::kScene), TmStatus::kFailure);
    EXPECT_EQ(Logging::get(TmLoggingName::kScene), scene);
    EXPECT_EQ(TmGetLoggingLevel(TmLoggingName::kScene), TmLoggingLevel::kError);
}

TEST_F(LoggingLoggers, NameOutsideTheListGetsAnEmptyName) {
    const auto unknown = static_cast<TmLoggingName>(40);
    EXPECT_EQ(Logging::create(unknown), TmStatus::kSuccess);
    EXPECT_EQ(Logging::get(unknown)->name(), "");
}

TEST_F(LoggingLoggers, NameWithoutLoggerFailsUntilLogCreatesIt) {
    EXPECT_EQ(Logging::get(TmLoggingName::kHost), nullptr);
    EXPECT_EQ(TmSetLoggingLevel(TmLoggingLevel::kError, TmLoggingName::kHost), TmStatus::kFailure);
    try {
        TmGetLoggingLevel(TmLoggingName::kHost);
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
    }
    TmLog(TmLoggingLevel::kInfo, TmLoggingName::kHost) << "made" << std::endl;
    EXPECT_EQ(TmGetLoggingLevel(TmLoggingName::kHost), TmLoggingLevel::kInfo);
    EXPECT_EQ(records(), "[Host] [info] made\n");
}

TEST_F(LoggingLoggers, SetLevelMapsEveryValuePastCriticalToOff) {
    EXPECT_EQ(TmStatus::kSuccess, Logging::create(TmLoggingName::kDG));
    const std::array<std::pair<int, TmLoggingLevel>, 5> cases{{{0, TmLoggingLevel::kTrace},
                                                               {4, TmLoggingLevel::kError},
                                                               {5, TmLoggingLevel::kCritical},
                                                               {6, TmLoggingLevel::kOff},
                                                               {1000, TmLoggingLevel::kOff}}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(TmStatus::kSuccess,
                  TmSetLoggingLevel(static_cast<TmLoggingLevel>(value), TmLoggingName::kDG));
        EXPECT_EQ(TmGetLoggingLevel(TmLoggingName::kDG), expected) << value;
    }
    TmLog(TmLoggingLevel::kCritical, TmLoggingName::kDG) << "off" << std::endl;
    EXPECT_EQ(records(), "");
}

TEST_F(LoggingLoggers, SetLevelOfAllReachesEveryLoggerAndTheLibrary) {
    EXPECT_EQ(TmStatus::kSuccess, Logging::init());
    ASSERT_EQ(TmSetLoggingLevel(TmLoggingLevel::kError), TmStatus::kSuccess);
    for (std::size_t i = 0; i < kNames.size(); ++i)
        EXPECT_EQ(TmGetLoggingLevel(nameAt(i)), TmLoggingLevel::kError) << i;
    EXPECT_EQ(spdlog::get_level(), spdlog::level::err);
    EXPECT_EQ(TmStatus::kSuccess, TmSetLoggingLevel(static_cast<TmLoggingLevel>(9)));
    EXPECT_EQ(spdlog::get_level(), spdlog::level::off);
}

TEST_F(LoggingLoggers, DestroyLeavesNothingToWriteAndNothingToCrash) {
    EXPECT_EQ(TmStatus::kSuccess, Logging::init());
    TmLog(TmLoggingLevel::kWarning, TmLoggingName::kScene) << "pending";
    ASSERT_EQ(Logging::destroy(), TmStatus::kSuccess);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        EXPECT_EQ(Logging::get(nameAt(i)), nullptr) << i;
        EXPECT_THROW(TmGetLoggingLevel(nameAt(i)), std::out_of_range);
        EXPECT_EQ(TmSetLoggingLevel(TmLoggingLevel::kTrace, nameAt(i)), TmStatus::kFailure);
    }
    EXPECT_EQ(TmSetLoggingLevel(TmLoggingLevel::kTrace), TmStatus::kSuccess);
    EXPECT_EQ(Logging::destroy(), TmStatus::kSuccess);
    EXPECT_EQ(out.str(), "");

    // A name used afterwards gets a new logger, at info, without the old text.
    TmLog(TmLoggingLevel::kWarning, TmLoggingName::kScene) << "again" << std::endl;
    TmLog(TmLoggingLevel::kDebug, TmLoggingName::kScene) << "below info" << std::endl;
    EXPECT_EQ(records(), "[Scene] [warning] again\n");
}
