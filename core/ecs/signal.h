#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/ecs/delegate.h"

namespace Tumbra::ecs {

template <typename>
class sink;

template <typename>
class sigh;

/// A list of delegates called in connection order. A handler may connect or
/// disconnect during a publication: the walk reads the list's current length
/// at every step.
template <typename... Args>
class sigh<void(Args...)> {
public:
    using delegate_type = delegate<void(Args...)>;

    void publish(Args... args) const {
        for (std::size_t pos = 0; pos < calls_.size(); ++pos)
            calls_[pos](args...);
    }

    std::size_t size() const { return calls_.size(); }
    bool empty() const { return calls_.empty(); }

private:
    friend class sink<void(Args...)>;
    std::vector<delegate_type> calls_;
};

/// Connects to and disconnects from one signal. Connecting first removes an
/// identical connection, so a handler is never connected twice; new
/// connections go to the end.
template <typename... Args>
class sink<void(Args...)> {
    using signal_type = sigh<void(Args...)>;
    using delegate_type = typename signal_type::delegate_type;

public:
    explicit sink(signal_type& signal) : signal_(&signal) {}

    template <auto Candidate>
    void connect() {
        add(delegate_type{connect_arg<Candidate>});
    }

    template <auto Candidate, typename Type>
    void connect(Type& instance) {
        add(delegate_type{connect_arg<Candidate>, instance});
    }

    template <auto Candidate>
    void disconnect() {
        remove(delegate_type{connect_arg<Candidate>});
    }

    template <auto Candidate, typename Type>
    void disconnect(Type& instance) {
        remove(delegate_type{connect_arg<Candidate>, instance});
    }

    /// Removes every connection bound to instance.
    template <typename Type>
    void disconnect(Type& instance) {
        const void* payload = &instance;
        std::erase_if(signal_->calls_, [payload](const delegate_type& d) { return d.instance() == payload; });
    }

    void disconnect() { signal_->calls_.clear(); }

    std::size_t size() const { return signal_->size(); }
    bool empty() const { return signal_->empty(); }

private:
    void add(const delegate_type& d) {
        remove(d);
        signal_->calls_.push_back(d);
    }

    void remove(const delegate_type& d) { std::erase(signal_->calls_, d); }

    signal_type* signal_;
};

}  // namespace Tumbra::ecs
