#include "scene/serialise/json_reports.h"

#include "core/context/registry.h"
#include "core/context/telemetry.h"
#include "scene/serialise/pretty_document.h"

namespace Tumbra::Serialise {

namespace {

/// The library version "2026.03.11" as the number year, month, day.
constexpr int kVersionNumber = 20260311;

void writeTiming(JsonWriter& writer, const char* name, const TmTimingRecord& record) {
    const std::string key(name);
    writer.Key((key + "Min").c_str());
    writer.Double(record.minimum);
    writer.Key((key + "Max").c_str());
    writer.Double(record.maximum);
    writer.Key((key + "Avg").c_str());
    writer.Double(record.average);
}

void writeCount(JsonWriter& writer, const char* name, const TmCountRecord& record) {
    const std::string key(name);
    writer.Key((key + "Min").c_str());
    writer.Uint(static_cast<unsigned>(record.minimum));
    writer.Key((key + "Max").c_str());
    writer.Uint(static_cast<unsigned>(record.maximum));
}

}  // namespace

std::string report() {
    const TmTelemetry& telemetry = TmGlobals->get<TmTelemetry>();
    return prettyDocument([&](JsonWriter& writer) {
        writer.StartObject();
        writer.Key("tumbra");
        writer.StartObject();
        writer.Key("version");
        writer.Int(kVersionNumber);
        writeTiming(writer, "setupTime", telemetry.setupTime);
        writeTiming(writer, "computeTime", telemetry.computeTime);
        writeTiming(writer, "simulationTime", telemetry.simulationTime);
        writeCount(writer, "rigidCount", telemetry.rigidCount);
        writeCount(writer, "constraintCount", telemetry.constraintCount);
        writer.EndObject();
        writer.EndObject();
    });
}

}  // namespace Tumbra::Serialise
