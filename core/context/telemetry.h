#pragma once

#include <cstdint>
#include <limits>

/// Running statistics of one timing, in milliseconds.
struct TmTimingRecord {
    double minimum = static_cast<double>(1e37f);
    double maximum = 0.0;
    double average = 0.0;  ///< exponentially smoothed
    double factor = 0.05;  ///< weight of a new sample in the average
};

/// Running statistics of one count.
struct TmCountRecord {
    std::int32_t minimum = std::numeric_limits<std::int32_t>::max();
    std::int32_t maximum = 0;
    std::int32_t last = 0;
    std::int32_t samples = 1;
};

/// Running statistics of the simulation, written by the physics system.
struct TmTelemetry {
    TmTimingRecord setupTime{.factor = 0.25};
    TmTimingRecord computeTime;
    TmTimingRecord simulationTime;
    TmCountRecord rigidCount;
    TmCountRecord constraintCount;
    TmCountRecord otherCount;
    TmTimingRecord extraTimes[3];
};

namespace Tumbra::Telemetry {

/// Takes a timing sample in milliseconds: minimum, maximum and the smoothed average.
void record(TmTimingRecord& record, double milliseconds);

/// Takes a count sample: minimum, maximum and last value.
void record(TmCountRecord& record, std::int32_t count);

}  // namespace Tumbra::Telemetry
