#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/api/commands.h"
#include "core/events/application_events.h"
#include "core/events/events.h"

namespace {

std::vector<std::string> gCommands;

void run(const TmExecuteCommandEvent& event) {
    gCommands.push_back(event.command);
}

class CommandExports : public ::testing::Test {
protected:
    void SetUp() override { TmGlobals->emplace<Tumbra::ecs::dispatcher>(); }
};

}  // namespace

TEST_F(CommandExports, ExecuteDeliversAtOnceAndEnqueueWaitsForTheFlush) {
    EXPECT_EQ(TmExecuteCommand("unheard"), TmStatus::kSuccess);
    TmOn<TmExecuteCommandEvent>().connect<&run>();
    EXPECT_EQ(TmExecuteCommand("now"), TmStatus::kSuccess);
    EXPECT_EQ(TmEnqueueCommand("later"), TmStatus::kSuccess);
    EXPECT_EQ(gCommands, (std::vector<std::string>{"now"}));
    TmFlush<TmExecuteCommandEvent>();
    EXPECT_EQ(gCommands, (std::vector<std::string>{"now", "later"}));
}
