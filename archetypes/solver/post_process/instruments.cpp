#include <string>
#include <vector>

#include <fmt/format.h>

#include "archetypes/solver/post_process/members.h"
#include "archetypes/solver/post_process/post_process.h"
#include "core/components/note_event_lists.h"
#include "core/components/time_component.h"
#include "core/context/registry.h"
#include "core/debug/assert.h"
#include "core/events/events.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"

namespace Tumbra::PostProcess {
namespace {

/// Delivers a copy of each event for the solver, at once.
void deliver(const std::vector<TmInstrumentEvent>& events, ecs::entity solver, double dt) {
    for (TmInstrumentEvent copy : events) {
        copy.scene = solver;
        copy.substep = 0;
        copy.dt = dt;
        TmEmit<TmInstrumentEvent>(copy);
    }
}

}  // namespace

void Instruments(ecs::entity solver, bool steppingForward) {
    const double dt = TmRegistry.get<TmTimeComponent>(solver).frameDuration;
    for (const ecs::entity instrument : members(solver, TmArchetype::kInstrument)) {
        // A copy: a handler may gather the instrument's events anew.
        const TmInstrumentEvents gathered = TmRegistry.get<TmInstrumentEvents>(instrument);
        deliver(gathered.events, solver, dt);
        if (!steppingForward) deliver(gathered.valueChanges, solver, dt);
    }
}

void InstrumentsReset(ecs::entity solver) {
    const Host::Interface* host = Host::getInterface();
    TM_ASSERT(host, "the start state runs inside a host");
    for (const ecs::entity instrument : members(solver, TmArchetype::kInstrument)) {
        const std::string name = host->getString(instrument, "typeName");
        if (name.empty()) continue;
        Logging::log(TmLoggingLevel::kInfo, TmLoggingName::kDefault)
            << fmt::format("Emitting kInstrumentReset to {}", name) << std::endl;
        TmInstrumentEvent reset;
        reset.type = TmNoteEventType::kInstrumentReset;
        reset.instrument = instrument;
        reset.instrumentName = name;
        TmEmit<TmInstrumentEvent>(reset);
    }
}

}  // namespace Tumbra::PostProcess
