#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <vector>

// The edits scripts make to the Live Mode event queue, checked: the engine's
// list has no guard of its own.

namespace Tumbra::Bindings::components {

/// Removes the last event; IndexError on an empty queue.
template <typename Event>
void popLast(std::vector<Event>& queue) {
    if (queue.empty()) throw pybind11::index_error("pop from an empty event queue");
    queue.pop_back();
}

/// Removes the event at `index`, the later ones moving down one place;
/// IndexError for an index outside the queue.
template <typename Event>
void eraseAt(std::vector<Event>& queue, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= queue.size())
        throw pybind11::index_error("event index " + std::to_string(index) +
                                    " outside a queue of " + std::to_string(queue.size()));
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace Tumbra::Bindings::components
