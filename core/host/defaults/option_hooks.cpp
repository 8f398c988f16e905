#include <exception>
#include <ostream>
#include <utility>

#include "core/context/library_context.h"
#include "core/context/registry.h"
#include "core/events/application_events.h"
#include "core/events/events.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/options/option_cache.h"
#include "render/backend/ground_grid.h"

// The default option hooks read and write TmOptionCache.

namespace Tumbra::Host {

namespace {

TmOptionCache& cache() {
    return TmGlobals->get<TmOptionCache>();
}

/// The options the viewport's ground grid is built from.
bool isGridOption(const std::string& key) {
    return key == "drawGrid" || key == "gridSubdivisions" || key == "gridSpacing" ||
           key == "gridColorR" || key == "gridColorG" || key == "gridColorB";
}

/// Stores the value and announces it; a key the cache does not know is
/// logged as a warning and changes nothing.
template <typename T>
void setOption(const std::string& key, T value) {
    try {
        cache().setValue(key, std::move(value));
    } catch (const std::exception& error) {
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kHost) << error.what() << std::endl;
        return;
    }
    onOptionChanged(key);
}

}  // namespace

void onOptionChanged(const std::string& key) {
    TmContext& context = TmGlobals->get<TmContext>();
    if (key == "evaluatorHint")
        context.evaluatorHint =
            static_cast<TmEvaluatorHint>(static_cast<std::uint16_t>(cache().evaluatorHint));
    if (key == "evaluationMode")
        context.evaluationMode = static_cast<std::uint16_t>(cache().evaluationMode);
    if (isGridOption(key)) Renderer3D::Backend::setGridDirty();
    TmEmit<TmOptionSetEvent>(key);
}

int Interface::getIntegerOption(const std::string& name, int defaultValue) const {
    return cache().getValue(name, defaultValue);
}

double Interface::getScalarOption(const std::string& name, double defaultValue) const {
    return cache().getValue(name, defaultValue);
}

bool Interface::getBooleanOption(const std::string& name, bool defaultValue) const {
    return cache().getValue(name, defaultValue);
}

std::string Interface::getStringOption(const std::string& name, std::string defaultValue) const {
    return cache().getValue(name, std::move(defaultValue));
}

void Interface::setIntegerOption(const std::string& name, int value) {
    setOption(name, value);
}

void Interface::setScalarOption(const std::string& name, double value) {
    setOption(name, value);
}

void Interface::setBooleanOption(const std::string& name, bool value) {
    setOption(name, value);
}

void Interface::setStringOption(const std::string& name, std::string value) {
    setOption(name, std::move(value));
}

}  // namespace Tumbra::Host
