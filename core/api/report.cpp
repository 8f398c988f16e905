#include "core/api/report.h"

#include "scene/serialise/json_reports.h"
#include "scene/serialise/manipulator_export.h"

std::string TmReport() {
    return Tumbra::Serialise::report();
}

std::string TmSerialiseManipulatorToJson(bool unused) {
    return Tumbra::Serialise::manipulatorToJson(unused);
}
