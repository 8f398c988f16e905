#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ecs/dispatcher.h"
#include "core/ecs/type_info.h"

using namespace Tumbra::ecs;

namespace {

struct Ping {
    int value = 0;
};

struct Unheard {};

struct Recorder {
    std::vector<std::string> log;
    void first(const Ping& p) { log.push_back("first " + std::to_string(p.value)); }
    void second(Ping& p) { log.push_back("second " + std::to_string(p.value)); }
};

// Records the values it hears, then runs the test's step.
struct Scripted {
    dispatcher* d;
    std::function<void(dispatcher&, const Ping&)> step;
    std::vector<int> seen;
    void on(const Ping& p) {
        seen.push_back(p.value);
        step(*d, p);
    }
};

std::vector<int> gFree;
void freeHandler(const Ping& p) {
    gFree.push_back(p.value);
}

}  // namespace

TEST(EcsDispatcher, TriggerRunsHandlersInConnectionOrder) {
    dispatcher d;
    Recorder r;
    d.sink<Ping>().connect<&Recorder::second>(r);
    d.sink<Ping>().connect<&Recorder::first>(r);
    d.trigger(Ping{1});
    d.trigger<Ping>(2);
    EXPECT_EQ(r.log, (std::vector<std::string>{"second 1", "first 1", "second 2", "first 2"}));
}

TEST(EcsDispatcher, ConnectingTwiceMovesTheHandlerToTheEndOnce) {
    dispatcher d;
    Recorder r;
    gFree.clear();
    d.sink<Ping>().connect<&Recorder::first>(r);
    d.sink<Ping>().connect<&freeHandler>();
    d.sink<Ping>().connect<&Recorder::first>(r);
    d.sink<Ping>().connect<&freeHandler>();
    EXPECT_EQ(d.sink<Ping>().size(), 2u);
    d.trigger(Ping{7});
    EXPECT_EQ(r.log, (std::vector<std::string>{"first 7"}));
    EXPECT_EQ(gFree, (std::vector<int>{7}));

    d.sink<Ping>().disconnect<&freeHandler>();
    d.sink<Ping>().disconnect<&Recorder::first>(r);
    d.trigger(Ping{8});
    EXPECT_EQ(gFree.size(), 1u);
    EXPECT_EQ(r.log.size(), 1u);
}

TEST(EcsDispatcher, UpdateDeliversOnlyWhatWasQueuedBeforeIt) {
    dispatcher d;
    std::vector<int> seen;
    struct Requeue {
        dispatcher* d;
        std::vector<int>* seen;
        void on(const Ping& p) {
            seen->push_back(p.value);
            if (p.value < 10) d->enqueue<Ping>(p.value + 10);
        }
    } handler{&d, &seen};
    d.sink<Ping>().connect<&Requeue::on>(handler);
    d.enqueue<Ping>(1);
    d.enqueue(Ping{2});
    EXPECT_TRUE(seen.empty());
    d.update<Ping>();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.size<Ping>(), 2u);
    d.update<Ping>();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 11, 12}));
    EXPECT_EQ(d.size<Ping>(), 0u);
}

TEST(EcsDispatcher, QueuedEventsStayPutWhileHandlersEnqueueMany) {
    dispatcher d;
    std::vector<int> seen;
    struct Flood {
        dispatcher* d;
        std::vector<int>* seen;
        void a(Ping& p) {
            for (int i = 0; i < 1000; ++i) d->enqueue<Ping>(100);
            seen->push_back(p.value);
        }
        void b(Ping& p) { seen->push_back(p.value); }
    } flood{&d, &seen};
    d.enqueue<Ping>(1);
    d.sink<Ping>().connect<&Flood::a>(flood);
    d.sink<Ping>().connect<&Flood::b>(flood);
    d.update<Ping>();
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(d.size<Ping>(), 1000u);
}

TEST(EcsDispatcher, HandlerExceptionStopsThatDelivery) {
    dispatcher d;
    std::vector<int> seen;
    struct Thrower {
        std::vector<int>* seen;
        void fail(const Ping& p) {
            if (p.value == 2) throw std::runtime_error("boom");
        }
        void record(const Ping& p) { seen->push_back(p.value); }
    } t{&seen};
    d.sink<Ping>().connect<&Thrower::fail>(t);
    d.sink<Ping>().connect<&Thrower::record>(t);
    EXPECT_THROW(d.trigger(Ping{2}), std::runtime_error);
    EXPECT_TRUE(seen.empty());

    d.enqueue<Ping>(1);
    d.enqueue<Ping>(2);
    d.enqueue<Ping>(3);
    EXPECT_THROW(d.update<Ping>(), std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    // Nothing is delivered twice; what was not reached stays queued.
    EXPECT_EQ(d.size<Ping>(), 1u);
    d.update<Ping>();
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

TEST(EcsDispatcher, HandlersDisconnectingAndConnectingDuringADelivery) {
    dispatcher d;
    std::vector<std::string> log;
    struct Juggler {
        dispatcher* d;
        std::vector<std::string>* log;
        void once(const Ping&) {
            log->push_back("once");
            d->sink<Ping>().disconnect<&Juggler::once>(*this);
            d->sink<Ping>().disconnect<&Juggler::victim>(*this);
            d->sink<Ping>().connect<&Juggler::late>(*this);
        }
        void victim(const Ping&) { log->push_back("victim"); }
        void stays(const Ping&) { log->push_back("stays"); }
        void late(const Ping&) { log->push_back("late"); }
    } j{&d, &log};
    d.sink<Ping>().connect<&Juggler::once>(j);
    d.sink<Ping>().connect<&Juggler::victim>(j);
    d.sink<Ping>().connect<&Juggler::stays>(j);
    d.trigger(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"once", "stays", "late"}));
    EXPECT_EQ(d.sink<Ping>().size(), 2u);
    log.clear();
    d.trigger(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"stays", "late"}));
}

TEST(EcsDispatcher, UnheardEventsAndClear) {
    dispatcher d;
    d.trigger(Unheard{});
    d.update<Unheard>();
    d.enqueue<Unheard>();
    EXPECT_EQ(d.size<Unheard>(), 1u);
    d.clear<Unheard>();
    EXPECT_EQ(d.size<Unheard>(), 0u);
}

TEST(EcsDelegate, EqualByFunctionAndInstance) {
    Recorder a;
    Recorder b;
    using D = delegate<void(Ping&)>;
    EXPECT_EQ(D(connect_arg<&Recorder::first>, a), D(connect_arg<&Recorder::first>, a));
    EXPECT_NE(D(connect_arg<&Recorder::first>, a), D(connect_arg<&Recorder::first>, b));
    EXPECT_NE(D(connect_arg<&Recorder::first>, a), D(connect_arg<&Recorder::second>, a));
    EXPECT_EQ(D(connect_arg<&freeHandler>), D(connect_arg<&freeHandler>));
    EXPECT_FALSE(D{});

    D call(connect_arg<&Recorder::second>, b);
    Ping p{3};
    call(p);
    EXPECT_EQ(b.log, (std::vector<std::string>{"second 3"}));

    delegate<int(int)> twice;
    twice.connect<[](int x) { return 2 * x; }>();
    EXPECT_EQ(twice(21), 42);
}

TEST(EcsTypeInfo, StableDistinctIndicesAndReadableNames) {
    const auto ping = type_index<Ping>();
    EXPECT_EQ(type_index<Ping>(), ping);
    EXPECT_NE(type_index<Unheard>(), ping);
    EXPECT_NE(type_name<Ping>().find("Ping"), std::string_view::npos);
    EXPECT_EQ(type_name<int>(), "int");
}

TEST(EcsDispatcher, HandlerExceptionKeepsTheRestAheadOfEventsQueuedMeanwhile) {
    dispatcher d;
    Scripted h{&d, [](dispatcher& events, const Ping& p) {
                   if (p.value == 1) events.enqueue<Ping>(10);
                   if (p.value == 2) throw std::runtime_error("boom");
               }};
    d.sink<Ping>().connect<&Scripted::on>(h);
    for (int i = 1; i <= 4; ++i) d.enqueue<Ping>(i);
    EXPECT_THROW(d.update<Ping>(), std::runtime_error);
    EXPECT_EQ(h.seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.size<Ping>(), 3u);
    d.update<Ping>();
    EXPECT_EQ(h.seen, (std::vector<int>{1, 2, 3, 4, 10}));
    EXPECT_EQ(d.size<Ping>(), 0u);
}

TEST(EcsDispatcher, ConnectionsChangedDuringAFlushApplyToItsLaterEvents) {
    dispatcher d;
    std::vector<std::string> log;
    struct Juggler {
        dispatcher* d;
        std::vector<std::string>* log;
        void once(const Ping& p) {
            log->push_back("once " + std::to_string(p.value));
            d->sink<Ping>().disconnect<&Juggler::once>(*this);
            d->sink<Ping>().connect<&Juggler::late>(*this);
            EXPECT_EQ(d->sink<Ping>().size(), 1u);
        }
        void late(const Ping& p) { log->push_back("late " + std::to_string(p.value)); }
    } j{&d, &log};
    d.sink<Ping>().connect<&Juggler::once>(j);
    for (int i = 1; i <= 3; ++i) d.enqueue<Ping>(i);
    d.update<Ping>();
    EXPECT_EQ(log, (std::vector<std::string>{"once 1", "late 1", "late 2", "late 3"}));
    EXPECT_EQ(d.sink<Ping>().size(), 1u);
}

TEST(EcsDispatcher, ClearAndUpdateFromAHandlerTouchOnlyEventsQueuedMeanwhile) {
    dispatcher d;
    Scripted h{&d, [](dispatcher& events, const Ping& p) {
                   if (p.value != 1) return;
                   events.enqueue<Ping>(10);
                   events.clear<Ping>();
                   events.enqueue<Ping>(20);
                   events.update<Ping>();
               }};
    d.sink<Ping>().connect<&Scripted::on>(h);
    d.enqueue<Ping>(1);
    d.enqueue<Ping>(2);
    d.update<Ping>();
    EXPECT_EQ(h.seen, (std::vector<int>{1, 20, 2}));
    EXPECT_EQ(d.size<Ping>(), 0u);
}
