#include "python/bindings/binding_state.h"

#include <utility>
#include <vector>

namespace Tumbra::Bindings {

namespace {

std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void onRelease(std::function<void()> release) {
    releases().push_back(std::move(release));
}

void releaseBindingState() {
    std::vector<std::function<void()>> pending = std::exchange(releases(), {});
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) (*it)();
}

}  // namespace Tumbra::Bindings
