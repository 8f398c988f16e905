#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/application_events.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"

namespace {

std::vector<std::string> gSeen;

void record(const TmOptionSetEvent& event) {
    gSeen.push_back(event.key);
}

/// Records and, for a one-letter key, queues a follow-up.
void recordAndRequeue(const TmOptionSetEvent& event) {
    gSeen.push_back(event.key);
    if (event.key.size() == 1) TmEnqueue<TmOptionSetEvent>(event.key + "+");
}

void fail(const TmOptionSetEvent&) {
    throw std::runtime_error("handler failed");
}

/// The dispatcher that start-up would create; each test runs in its own process.
class EventFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmGlobals->contains<Tumbra::ecs::dispatcher>())
            TmGlobals->emplace<Tumbra::ecs::dispatcher>();
        gSeen.clear();
    }
};

}  // namespace

TEST_F(EventFunctions, FlushDeliversExactlyWhatWasQueuedBeforeIt) {
    TmOn<TmOptionSetEvent>().connect<&recordAndRequeue>();
    TmEnqueue<TmOptionSetEvent>("a");
    TmEnqueue<TmOptionSetEvent>(TmOptionSetEvent{"b"});
    EXPECT_TRUE(gSeen.empty());

    TmFlush<TmOptionSetEvent>();
    EXPECT_EQ(gSeen, (std::vector<std::string>{"a", "b"}));

    TmFlush<TmOptionSetEvent>();
    EXPECT_EQ(gSeen, (std::vector<std::string>{"a", "b", "a+", "b+"}));
    TmFlush<TmOptionSetEvent>();
    EXPECT_EQ(gSeen.size(), 4u);
}

TEST_F(EventFunctions, EmitCallsHandlersInOrderAndEachOnce) {
    TmEmit<TmSelectionChangedEvent>();  // no handler: nothing happens
    TmOn<TmOptionSetEvent>().connect<&record>();
    TmOn<TmOptionSetEvent>().connect<&record>();
    TmEmit<TmOptionSetEvent>("drawGrid");
    EXPECT_EQ(gSeen, (std::vector<std::string>{"drawGrid"}));

    TmOn<TmOptionSetEvent>().disconnect<&record>();
    TmEmit<TmOptionSetEvent>("drawGrid");
    EXPECT_EQ(gSeen.size(), 1u);
}

TEST_F(EventFunctions, HandlerExceptionStopsTheDeliveryAndReachesTheSender) {
    TmOn<TmOptionSetEvent>().connect<&fail>();
    TmOn<TmOptionSetEvent>().connect<&record>();
    EXPECT_THROW(TmEmit<TmOptionSetEvent>("x"), std::runtime_error);
    EXPECT_TRUE(gSeen.empty());

    TmEnqueue<TmOptionSetEvent>("y");
    EXPECT_THROW(TmFlush<TmOptionSetEvent>(), std::runtime_error);
    EXPECT_TRUE(gSeen.empty());
}

TEST_F(EventFunctions, MemberHandlersAndPayloadsArriveWhole) {
    struct Listener {
        std::vector<int> before;
        void on(const TmSimulationResumedEvent& event) {
            before.push_back(event.before * 100 + event.after);
        }
    } listener;
    TmOn<TmSimulationResumedEvent>().connect<&Listener::on>(listener);
    TmOn<TmSimulationResumedEvent>().connect<&Listener::on>(listener);
    TmEmit<TmSimulationResumedEvent>(7, 3);
    EXPECT_EQ(listener.before, (std::vector<int>{703}));
}
