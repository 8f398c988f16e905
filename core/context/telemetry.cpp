#include "core/context/telemetry.h"

#include <algorithm>

namespace Tumbra::Telemetry {

void record(TmTimingRecord& record, double milliseconds) {
    record.minimum = std::min(record.minimum, milliseconds);
    record.maximum = std::max(record.maximum, milliseconds);
    record.average = milliseconds * record.factor + (1.0 - record.factor) * record.average;
}

void record(TmCountRecord& record, std::int32_t count) {
    record.minimum = std::min(record.minimum, count);
    record.maximum = std::max(record.maximum, count);
    record.last = count;
}

}  // namespace Tumbra::Telemetry
