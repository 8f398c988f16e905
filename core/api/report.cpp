#include "core/api/report.h"

#include "core/context/initialised.h"
#include "scene/serialise/json_reports.h"
#include "scene/serialise/manipulator_export.h"

std::string TmReport() {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Serialise::report();
}

std::string TmSerialiseManipulatorToJson(bool unused) {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Serialise::manipulatorToJson(unused);
}
