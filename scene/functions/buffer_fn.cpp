#include "scene/functions/buffer_fn.h"

#include <algorithm>

#include "core/context/registry.h"

namespace Tumbra {

namespace {

TmSampleState read(TmSampleState state) {
    switch (state) {
    case TmSampleState::kInitialised:
    case TmSampleState::kActive:
    case TmSampleState::kCopied:
        return state;
    default:
        return TmSampleState::kInactive;
    }
}

}  // namespace

TmBufferComponent& TmBufferFn::buffer() const {
    switch (type) {
    case TmBufferType::kSimulation:
        return TmRegistry.get<TmSimulationBufferComponent>(solver);
    case TmBufferType::kAnimation:
        return TmRegistry.get<TmAnimationBufferComponent>(solver);
    default:
        return TmRegistry.get<TmOutputBufferComponent>(solver);
    }
}

bool TmBufferFn::isEmpty() const {
    return buffer().empty();
}

std::uint64_t TmBufferFn::getSize() const {
    return buffer().size();
}

std::uint64_t TmBufferFn::getCurrentIndex() const {
    return buffer().currentIndex;
}

std::uint64_t TmBufferFn::getTouchIndex() const {
    return buffer().touchedIndex;
}

TmStatus TmBufferFn::touch(std::uint64_t index) const {
    TmBufferComponent& b = buffer();
    if (b.empty()) return TmStatus::kFailure;
    const std::uint64_t last = b.size() - 1;
    const std::uint64_t end = std::min(index, last);
    const std::uint64_t touched = b.touchedIndex;
    if (end < touched) {
        for (std::uint64_t i = last; i > end; --i) b.sample(i)->state = TmSampleState::kInactive;
    } else if (end > touched + 1) {
        // touched < end <= last: every index written lies in the buffer.
        for (std::uint64_t i = touched + 1; i < end; ++i)
            (void)b.insert(i, b.sample(touched));  // always kSuccess
    }
    b.currentIndex = end;
    b.touchedIndex = end;
    return TmStatus::kSuccess;
}

TmStatus TmBufferFn::setSize(std::uint64_t) const {
    return TmStatus::kSuccess;
}

TmSampleState TmBufferFn::getSampleState(std::uint64_t index) const {
    TmBufferComponent& b = buffer();
    return b.empty() ? TmSampleState::kInactive : read(b.sample(index)->state);
}

bool TmBufferFn::isContinuous() const {
    TmBufferComponent& b = buffer();
    if (b.empty()) return true;
    const TmSampleState first = read(b.sample(0)->state);
    const std::uint64_t last = std::min(b.touchedIndex, b.size() - 1);
    for (std::uint64_t i = 1; i <= last; ++i)
        if (read(b.sample(i)->state) != first) return false;
    return true;
}

}  // namespace Tumbra
