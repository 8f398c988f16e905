#include "archetypes/instrument/instrument_registry.h"

#include "core/logging/loggers.h"

namespace {

spdlog::logger& logger() {
    return Tumbra::Logging::acquire(TmLoggingName::kDefault);
}

}  // namespace

TmStatus TmInstrumentRegistry::add(const std::string& name, TmInstrumentBase* instrument) {
    if (!mInstruments.emplace(name, instrument).second) {
        logger().warn("Instrument '{}' not registered: the name is registered already", name);
        return TmStatus::kFailure;
    }
    return TmStatus::kSuccess;
}

TmStatus TmInstrumentRegistry::remove(const std::string& name) {
    if (mInstruments.erase(name) == 0) {
        logger().warn("Instrument '{}' not removed: no instrument is registered by that name",
                      name);
        return TmStatus::kFailure;
    }
    return TmStatus::kSuccess;
}

TmInstrumentBase* TmInstrumentRegistry::get(const std::string& name) const {
    const auto found = mInstruments.find(name);
    return found == mInstruments.end() ? nullptr : found->second;
}

std::vector<TmInstrumentBase*> TmInstrumentRegistry::ls() const {
    std::vector<TmInstrumentBase*> instruments;
    instruments.reserve(mInstruments.size());
    for (const auto& [name, instrument] : mInstruments) instruments.push_back(instrument);
    return instruments;
}
