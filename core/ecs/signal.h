#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/ecs/delegate.h"

namespace Tumbra::ecs {

template <typename>
class sink;

template <typename>
class sigh;

/// A list of delegates called in connection order. Handlers may connect and
/// disconnect while the signal publishes: a handler disconnected meanwhile is
/// not called any more (its slot is left calling nothing and is dropped
/// afterwards), one connected meanwhile is called in the same publication.
template <typename... Args>
class sigh<void(Args...)> {
public:
    using delegate_type = delegate<void(Args...)>;

    /// Calls every handler in connection order; false only when none can
    /// have run (none is connected).
    bool publish(Args... args) {
        if (calls_.empty()) return false;
        guarded_call_all(args...);
        return true;
    }

    /// Holds the signal publishing for its lifetime, so that a run of
    /// publications shares one guard; each call publishes like publish, and
    /// slots emptied meanwhile are dropped when the run ends.
    class run;

    std::size_t size() const { return calls_.size() - holes_; }
    bool empty() const { return size() == 0; }

private:
    friend class sink<void(Args...)>;

    struct publishing {
        sigh& signal;
        explicit publishing(sigh& s) : signal(s) { ++signal.depth_; }
        publishing(const publishing&) = delete;
        publishing& operator=(const publishing&) = delete;
        ~publishing() {
            if (--signal.depth_ == 0 && signal.holes_ != 0) {
                std::erase_if(signal.calls_, [](const delegate_type& d) { return d == hole(); });
                signal.holes_ = 0;
            }
        }
    };

    void guarded_call_all(Args... args) {
        const publishing guard{*this};
        call_all(args...);
    }

    // A call may connect more handlers (the list grows and may move) or
    // disconnect some (their slots become holes), so the list is read afresh
    // for every slot.
    void call_all(Args... args) {
        for (std::size_t pos = 0; calls_.data() + pos != std::to_address(calls_.end()); ++pos)
            calls_[pos](args...);
    }

    static void ignore(Args...) {}

    // A disconnected slot while publishing: calls nothing.
    static delegate_type hole() { return delegate_type{connect_arg<&sigh::ignore>}; }

    /// Removes the delegates that match, or empties their slots while publishing.
    template <typename Match>
    void remove_if(Match match) {
        if (depth_ == 0) {
            std::erase_if(calls_, match);
            return;
        }
        for (delegate_type& d : calls_)
            if (d != hole() && match(d)) {
                d = hole();
                ++holes_;
            }
    }

    std::vector<delegate_type> calls_;
    int depth_ = 0;
    std::size_t holes_ = 0;
};

template <typename... Args>
class sigh<void(Args...)>::run {
public:
    explicit run(sigh& signal) : guard_{signal} {}
    void operator()(Args... args) const { guard_.signal.call_all(args...); }

private:
    publishing guard_;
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
        signal_->remove_if([payload](const delegate_type& d) { return d.instance() == payload; });
    }

    void disconnect() {
        signal_->remove_if([](const delegate_type&) { return true; });
    }

    std::size_t size() const { return signal_->size(); }
    bool empty() const { return signal_->empty(); }

private:
    void add(const delegate_type& d) {
        remove(d);
        signal_->calls_.push_back(d);
    }

    void remove(const delegate_type& d) {
        signal_->remove_if([&d](const delegate_type& other) { return other == d; });
    }

    signal_type* signal_;
};

}  // namespace Tumbra::ecs
