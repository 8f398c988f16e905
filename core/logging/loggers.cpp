#include "core/logging/loggers.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "core/logging/output_streams.h"

namespace Tumbra::Logging {

namespace {

constexpr std::size_t kLevelStreamCount = 6;  // kTrace to kCritical

/// A logger and its level streams; declared after it, the streams that write
/// to it are destroyed before it.
struct NamedLogger {
    std::unique_ptr<spdlog::logger> logger;
    std::array<std::unique_ptr<TmLoggingStream>, kLevelStreamCount> streams;
};

/// Process-wide: any subsystem logs by name at any time; start-up makes the
/// loggers, shutdown drops them, and a name used after that gets a new one.
std::unordered_map<TmLoggingName, NamedLogger> gLoggers;

constexpr std::array<std::string_view, 13> kLoggerNames{"",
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

std::string_view loggerName(TmLoggingName name) {
    const auto index = static_cast<std::size_t>(name);
    return index < kLoggerNames.size() ? kLoggerNames[index] : std::string_view();
}

/// Levels kTrace to kCritical pass unchanged; every other value turns logging off.
spdlog::level::level_enum toLibraryLevel(TmLoggingLevel level) {
    return level <= TmLoggingLevel::kCritical ? static_cast<spdlog::level::level_enum>(level)
                                              : spdlog::level::off;
}

NamedLogger* find(TmLoggingName name) {
    const auto it = gLoggers.find(name);
    return it != gLoggers.end() ? &it->second : nullptr;
}

}  // namespace

TmStatus init() {
    for (auto name = 0u; name < kLoggerNames.size(); ++name)
        (void)acquire(static_cast<TmLoggingName>(name));
    return TmStatus::kSuccess;
}

TmStatus create(TmLoggingName name) {
    if (find(name)) return TmStatus::kFailure;
    NamedLogger entry;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(getLoggingOutStream(), false);
    entry.logger = std::make_unique<spdlog::logger>(std::string(loggerName(name)), std::move(sink));
    entry.logger->set_level(spdlog::level::info);
    for (std::size_t level = 0; level < kLevelStreamCount; ++level)
        entry.streams[level] = std::make_unique<TmLoggingStream>(
            *entry.logger, static_cast<spdlog::level::level_enum>(level));
    gLoggers.emplace(name, std::move(entry));
    return TmStatus::kSuccess;
}

spdlog::logger* get(TmLoggingName name) {
    const NamedLogger* entry = find(name);
    return entry ? entry->logger.get() : nullptr;
}

spdlog::logger& acquire(TmLoggingName name) {
    if (!find(name)) (void)create(name);  // cannot fail: the name has no logger
    return *find(name)->logger;
}

TmLoggingStream& log(TmLoggingLevel level, TmLoggingName name) {
    (void)acquire(name);
    const auto index = level <= TmLoggingLevel::kCritical
                           ? static_cast<std::size_t>(level)
                           : static_cast<std::size_t>(TmLoggingLevel::kInfo);
    return *find(name)->streams[index];
}

TmStatus setLevel(TmLoggingLevel level, TmLoggingName name) {
    spdlog::logger* logger = get(name);
    if (!logger) return TmStatus::kFailure;
    logger->set_level(toLibraryLevel(level));
    return TmStatus::kSuccess;
}

TmStatus setLevel(TmLoggingLevel level) {
    spdlog::set_level(toLibraryLevel(level));
    for (auto& [name, entry] : gLoggers) entry.logger->set_level(toLibraryLevel(level));
    return TmStatus::kSuccess;
}

TmLoggingLevel getLevel(TmLoggingName name) {
    const spdlog::logger* logger = get(name);
    // The message of a failed map lookup, which callers expect.
    if (!logger) throw std::out_of_range("unordered_map::at: key not found");
    return static_cast<TmLoggingLevel>(logger->level());
}

TmStatus destroy() {
    gLoggers.clear();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Logging
