#include "python/bindings/binding_state.h"

#include <utility>

#include "core/util/lazy_owner.h"
#include "python/bindings/events/handlers.h"

namespace Tumbra::Bindings {

namespace {

LazyOwner<BindingState> gState;

}  // namespace

BindingState::BindingState() = default;
BindingState::~BindingState() = default;

BindingState& bindingState() {
    return gState.get();
}

BindingState* findBindingState() {
    return gState.find();
}

void onRelease(std::function<void()> release) {
    bindingState().releases.push_back(std::move(release));
}

void releaseBindingState() {
    BindingState* state = gState.find();
    if (!state) return;
    std::vector<std::function<void()>> pending = std::move(state->releases);
    gState.release();
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) (*it)();
}

}  // namespace Tumbra::Bindings
