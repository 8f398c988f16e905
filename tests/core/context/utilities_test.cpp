#include <gtest/gtest.h>

#include <filesystem>

#include "core/context/current_path.h"
#include "core/context/entity_names.h"
#include "core/context/notifications.h"
#include "core/context/registry.h"
#include "core/context/stopwatch.h"
#include "core/context/telemetry.h"
#include "core/context/up_axis.h"
#include "core/main/singletons.h"

namespace {

class ContextUtilities : public ::testing::Test {
protected:
    void SetUp() override { Tumbra::Context::createSingletons(); }

    static Tumbra::ecs::entity named(const std::string& name) {
        const Tumbra::ecs::entity e = TmRegistry.create();
        TmRegistry.emplace<TmNameComponent>(e, name);
        return e;
    }
};

}  // namespace

TEST_F(ContextUtilities, UniqueNamesAppendTheFirstFreeNumber) {
    EXPECT_EQ(Tumbra::makeUniqueName("box"), "box");
    named("box");
    EXPECT_EQ(Tumbra::makeUniqueName("box"), "box0");
    named("box0");
    const Tumbra::ecs::entity third = named("box2");
    EXPECT_EQ(Tumbra::makeUniqueName("box"), "box1");
    EXPECT_EQ(Tumbra::makeUniqueName("box2"), "box20");
    EXPECT_STREQ(Tumbra::TmName(third), "box2");
    TmRegistry.destroy(third);
    EXPECT_EQ(Tumbra::makeUniqueName("box2"), "box2");
}

TEST_F(ContextUtilities, AppendingAnEntityAppendsItsNameOrTheNullText) {
    const Tumbra::ecs::entity box = named("box");
    std::string text = "entity ";
    text += box;
    EXPECT_EQ(text, "entity box");
    TmRegistry.destroy(box);
    text += box;  // destroyed: its version no longer matches
    text += Tumbra::ecs::entity{Tumbra::ecs::null};
    EXPECT_EQ(text, "entity boxentt::nullentt::null");
}

TEST_F(ContextUtilities, NestedNotificationScopesRestoreTheSavedFlag) {
    bool& flag = TmGlobals->get<TmNotifications>().enabled;
    flag = false;
    {
        Tumbra::PushNotifications outer;  // saves false
        flag = true;
        {
            Tumbra::PushNotifications inner;  // saves true
            EXPECT_TRUE(flag);
            flag = true;
        }
        EXPECT_FALSE(flag);  // the value the outer scope saved
        flag = false;
    }
    EXPECT_TRUE(flag);
    EXPECT_TRUE(Tumbra::gNotifications.empty());
}

TEST_F(ContextUtilities, ZIsUpOnlyWhenTheThirdIndexIsOne) {
    EXPECT_FALSE(Tumbra::isZAxisUp());
    TmGlobals->get<TmUpAxisIndex>().indices = {0, 2, 1};
    EXPECT_TRUE(Tumbra::isZAxisUp());
}

TEST_F(ContextUtilities, TelemetryKeepsExtremesAndTheSmoothedAverage) {
    TmTimingRecord timing{.factor = 0.25};
    Tumbra::Telemetry::record(timing, 8.0);
    Tumbra::Telemetry::record(timing, 4.0);
    EXPECT_EQ(timing.minimum, 4.0);
    EXPECT_EQ(timing.maximum, 8.0);
    EXPECT_DOUBLE_EQ(timing.average, 4.0 * 0.25 + 0.75 * (8.0 * 0.25));

    TmCountRecord count;
    Tumbra::Telemetry::record(count, 7);
    Tumbra::Telemetry::record(count, 3);
    EXPECT_EQ(count.minimum, 3);
    EXPECT_EQ(count.maximum, 7);
    EXPECT_EQ(count.last, 3);
    EXPECT_EQ(count.samples, 1);
}

TEST(ContextStopwatch, MeasuresSteadyTimeInSeveralUnits) {
    Tumbra::Stopwatch watch;
    const double first = watch.s();
    const double second = watch.s();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second, first);
    EXPECT_GE(watch.ms(), second * 1000.0);
    EXPECT_EQ(Tumbra::Stopwatch::period(), 1e-9);
    watch.restart();
    EXPECT_LT(watch.s(), 1.0);
    EXPECT_EQ(Tumbra::TmCurrentPath(), std::filesystem::current_path());
}
