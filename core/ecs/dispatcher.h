#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ecs/make_value.h"
#include "core/ecs/signal.h"
#include "core/ecs/type_info.h"

namespace Tumbra::ecs {

/// Events by type: each type has one handler record, made on first use, with
/// its handlers (called with T&, in connection order) and its queue. A
/// handler's exception passes to the caller and the rest of that delivery does
/// not run.
class dispatcher {
public:
    dispatcher() = default;
    dispatcher(const dispatcher&) = delete;
    dispatcher& operator=(const dispatcher&) = delete;

    /// The handler list of T, for connecting and disconnecting.
    template <typename T>
    ecs::sink<void(T&)> sink() {
        return ecs::sink<void(T&)>{assure<T>().signal};
    }

    /// Delivers value to every handler of its type now.
    template <typename T>
    void trigger(T&& value) {
        using type = std::remove_cvref_t<T>;
        type event = std::forward<T>(value);
        assure<type>().signal.publish(event);
    }

    /// Builds a T from args and delivers it to every handler of T now.
    template <typename T, typename... Args>
    void trigger(Args&&... args) {
        T event = make_value<T>(std::forward<Args>(args)...);
        assure<T>().signal.publish(event);
    }

    /// Queues value for the next update of its type.
    template <typename T>
    void enqueue(T&& value) {
        assure<std::remove_cvref_t<T>>().events.push_back(std::forward<T>(value));
    }

    /// Builds a T from args and queues it for the next update of T.
    template <typename T, typename... Args>
    void enqueue(Args&&... args) {
        assure<T>().events.push_back(make_value<T>(std::forward<Args>(args)...));
    }

    /// Delivers the events of T queued before the call, in queue order, then
    /// removes them; events queued meanwhile wait for the next update. If a
    /// handler throws, the events delivered so far and the failing one are
    /// removed, the rest stay queued, ahead of those queued meanwhile.
    template <typename T>
    void update() {
        handler<T>& record = assure<T>();
        // The queue is swapped out: handlers queue into an empty one (the
        // spare buffer), and the events being delivered stay in place.
        std::vector<T> batch;
        batch.swap(record.spare);
        batch.swap(record.events);
        std::size_t delivered = 0;
        try {
            const typename sigh<void(T&)>::run publish{record.signal};
            for (; delivered < batch.size(); ++delivered) publish(batch[delivered]);
        } catch (...) {
            batch.erase(batch.begin(), batch.begin() + std::ptrdiff_t(delivered + 1));
            batch.insert(batch.end(), std::make_move_iterator(record.events.begin()),
                         std::make_move_iterator(record.events.end()));
            record.events.swap(batch);
            throw;
        }
        // The larger buffer is kept for the next update.
        batch.clear();
        if (batch.capacity() > record.spare.capacity()) record.spare.swap(batch);
    }

    /// Drops the queued events of T (not those a running update of T delivers).
    template <typename T>
    void clear() {
        assure<T>().events.clear();
    }

    /// The number of queued events of T (not counting those a running update
    /// of T delivers).
    template <typename T>
    std::size_t size() {
        return assure<T>().events.size();
    }

private:
    struct handler_base {
        virtual ~handler_base() = default;
    };

    // The queue, and an empty buffer that takes its place while an update
    // delivers it.
    template <typename T>
    struct handler final : handler_base {
        sigh<void(T&)> signal;
        std::vector<T> events;
        std::vector<T> spare;
    };

    template <typename T>
    handler<T>& assure() {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "events are plain value types");
        const std::size_t id = type_index<T>();
        if (id < handlers_.size() && handlers_[id])
            return *static_cast<handler<T>*>(handlers_[id].get());
        if (handlers_.size() <= id) handlers_.resize(id + 1);
        handlers_[id] = std::make_unique<handler<T>>();
        return *static_cast<handler<T>*>(handlers_[id].get());
    }

    std::vector<std::unique_ptr<handler_base>> handlers_;
};

}  // namespace Tumbra::ecs
