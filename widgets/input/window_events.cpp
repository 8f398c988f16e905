#include "widgets/input/window_events.h"

#include "core/context/library_context.h"
#include "core/context/registry.h"
#include "core/events/events.h"

namespace Tumbra::MouseInput {

namespace {

/// Sets kHandlingEvent for its lifetime, leaving it as it found it.
class HandlingEvent {
public:
    HandlingEvent()
        : state_(TmGlobals->get<TmContext>().state),
          wasSet_(any(state_ & TmContextState::kHandlingEvent)) {
        state_ |= TmContextState::kHandlingEvent;
    }
    ~HandlingEvent() {
        if (!wasSet_) state_ &= ~TmContextState::kHandlingEvent;
    }
    HandlingEvent(const HandlingEvent&) = delete;
    HandlingEvent& operator=(const HandlingEvent&) = delete;

private:
    TmContextState& state_;
    bool wasSet_;
};

}  // namespace

void emitWindowEvent(const TmWindowEvent& event) {
    const HandlingEvent handling;
    TmEmit<TmWindowEvent>(event);
}

}  // namespace Tumbra::MouseInput
