#include <gtest/gtest.h>

#include "core/api/context.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/ui_invalidation.h"
#include "core/main/singletons.h"

namespace {

class ContextStateExports : public ::testing::Test {
protected:
    void SetUp() override { Tumbra::Context::createSingletons(); }
};

}  // namespace

TEST_F(ContextStateExports, StateBitsAreSetAndClearedOneByOne) {
    EXPECT_EQ(TmGetContextState(), TmContextState::kInitialising);
    EXPECT_EQ(TmSetContextState(TmContextState::kRendering), TmStatus::kSuccess);
    EXPECT_EQ(TmSetContextState(TmContextState::kRendering), TmStatus::kSuccess);
    EXPECT_EQ(TmGetContextState(), TmContextState::kInitialising | TmContextState::kRendering);
    EXPECT_EQ(TmUnsetContextState(TmContextState::kRendering | TmContextState::kExiting),
              TmStatus::kSuccess);
    EXPECT_EQ(TmGetContextState(), TmContextState::kInitialising);
}

TEST_F(ContextStateExports, TheModeReadsAsPlaybackWhileTheManipulatorIsInactive) {
    EXPECT_EQ(TmGetMode(), TmMode::kPlaybackMode);
    EXPECT_EQ(TmSetMode(TmMode::kLiveMode), TmStatus::kSuccess);
    EXPECT_EQ(TmGetMode(), TmMode::kLiveMode);
    TmGlobals->get<TmManipulator>().active = false;
    EXPECT_EQ(TmGetMode(), TmMode::kPlaybackMode);
    EXPECT_EQ(TmSetMode(TmMode::kShapeMode), TmStatus::kSuccess);
    EXPECT_EQ(TmGlobals->get<TmUiInvalidation>()[TmUiChange::Mode], 2u);
    EXPECT_EQ(TmGlobals->get<TmManipulator>().mode, TmMode::kShapeMode);
}
