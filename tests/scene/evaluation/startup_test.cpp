#include <gtest/gtest.h>

#include "core/api/lifecycle.h"
#include "core/logging/logging.h"
#include "scene/evaluation/evaluation.h"
#include "scene/properties/properties.h"

// Start-up starts evaluation after the properties: reads of dirty properties
// reach the evaluator from then on.
TEST(EvaluationStartUp, InitInstallsTheReadHookAndTakesTheLogger) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    EXPECT_EQ(Tumbra::Properties::hooks().evaluate, &Tumbra::Evaluation::evaluate);
    EXPECT_NE(Tumbra::Logging::get(TmLoggingName::kEvaluation), nullptr);
    TmDestroy();
}
