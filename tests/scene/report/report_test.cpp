#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/api/report.h"
#include "core/components/export_message_component.h"
#include "core/context/manipulator_state.h"
#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "core/context/telemetry.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "core/main/singletons.h"
#include "scene/serialise/json_reports.h"
#include "scene/serialise/manipulator_export.h"
#include "scene/serialise/user_data.h"

namespace {

class ReportDocument : public ::testing::Test {
protected:
    // Each test runs in a process of its own.
    void SetUp() override {
        if (!TmGlobals->contains<TmTelemetry>()) Tumbra::Context::createSingletons();
    }
};

}  // namespace

TEST_F(ReportDocument, StartValuesOfTheStatistics) {
    const std::string expected = R"({
  "tumbra": {
    "version": 20260311,
    "setupTimeMin": 9.999999933815813e36,
    "setupTimeMax": 0.0,
    "setupTimeAvg": 0.0,
    "computeTimeMin": 9.999999933815813e36,
    "computeTimeMax": 0.0,
    "computeTimeAvg": 0.0,
    "simulationTimeMin": 9.999999933815813e36,
    "simulationTimeMax": 0.0,
    "simulationTimeAvg": 0.0,
    "rigidCountMin": 2147483647,
    "rigidCountMax": 0,
    "constraintCountMin": 2147483647,
    "constraintCountMax": 0
  }
})";
    EXPECT_EQ(Tumbra::Serialise::report(), expected);
    EXPECT_EQ(TmReport(), expected);
}

TEST_F(ReportDocument, ShowsWhatThePhysicsRecorded) {
    TmTelemetry& telemetry = TmGlobals->get<TmTelemetry>();
    Tumbra::Telemetry::record(telemetry.setupTime, 4.0);  // average 4 * 0.25
    Tumbra::Telemetry::record(telemetry.simulationTime, 2.5);
    Tumbra::Telemetry::record(telemetry.rigidCount, 12);
    Tumbra::Telemetry::record(telemetry.rigidCount, 7);
    Tumbra::Telemetry::record(telemetry.constraintCount, 3);

    const std::string report = Tumbra::Serialise::report();
    for (const char* line :
         {R"("setupTimeMin": 4.0,)", R"("setupTimeMax": 4.0,)", R"("setupTimeAvg": 1.0,)",
          R"("computeTimeMin": 9.999999933815813e36,)", R"("simulationTimeMax": 2.5,)",
          R"("rigidCountMin": 7,)", R"("rigidCountMax": 12,)", R"("constraintCountMin": 3,)",
          R"("constraintCountMax": 3)"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    EXPECT_EQ(Tumbra::Serialise::report(), report);  // reading changes nothing
}

TEST_F(ReportDocument, ManipulatorSolverAliveDestroyedAndNone) {
    EXPECT_EQ(Tumbra::Serialise::manipulatorToJson(false),
              "{\n  \"solverEntity\": -1,\n  \"solverPath\": \"\"\n}");

    const Tumbra::ecs::entity solver = TmRegistry.create();
    TmRegistry.emplace<TmNameComponent>(solver, "tmSolver", "|tmSolver", "tmSolver");
    TmGlobals->get<TmManipulator>().solverEntity = solver;
    const std::string value =
        std::to_string(static_cast<std::int32_t>(Tumbra::ecs::to_integral(solver)));
    EXPECT_EQ(TmSerialiseManipulatorToJson(true),
              "{\n  \"solverEntity\": " + value + ",\n  \"solverPath\": \"|tmSolver\"\n}");

    TmRegistry.destroy(solver);
    EXPECT_EQ(Tumbra::Serialise::manipulatorToJson(false),
              "{\n  \"solverEntity\": " + value + ",\n  \"solverPath\": \"\"\n}");
}

namespace {

std::vector<Tumbra::ecs::entity> exported;

/// Records the entity and makes it the manipulator's solver.
void onPreExport(TmPreExportEvent& event) {
    exported.push_back(event.entity);
    TmGlobals->get<TmManipulator>().solverEntity = event.entity;
}

}  // namespace

TEST_F(ReportDocument, ManipulatorDocumentSendsThePreExportEventsFirst) {
    const Tumbra::ecs::entity first = TmRegistry.create();
    const Tumbra::ecs::entity second = TmRegistry.create();
    TmRegistry.create();  // not tagged
    for (const auto entity : {first, second}) {
        TmRegistry.emplace<TmNameComponent>(entity, "s", "|s" + std::to_string(exported.size()),
                                            "s");
        TmRegistry.emplace<Tumbra::TmExportMessageComponent>(entity);
        exported.push_back(entity);
    }
    exported.clear();
    TmOn<TmPreExportEvent>().connect<&onPreExport>();

    const std::string document = Tumbra::Serialise::manipulatorToJson(false);
    Tumbra::Serialise::manipulatorToJson(false);
    // One event per tagged entity per call, the last tagged first.
    EXPECT_EQ(exported, (std::vector<Tumbra::ecs::entity>{second, first, second, first}));
    // The handler ran before the solver was read.
    EXPECT_EQ(document,
              "{\n  \"solverEntity\": " + std::to_string(Tumbra::ecs::to_integral(first)) +
                  ",\n  \"solverPath\": \"|s0\"\n}");
    TmOn<TmPreExportEvent>().disconnect<&onPreExport>();
}

TEST(PhysicsUserData, LowThirtyTwoBitsAreTheEntity) {
    const auto pointer = [](std::uintptr_t value) { return reinterpret_cast<void*>(value); };
    EXPECT_EQ(UserDataToEntity(pointer(1048576)), Tumbra::ecs::make_entity(0, 1));
    EXPECT_EQ(UserDataToEntity(pointer(0)), Tumbra::ecs::entity{0});
    if constexpr (sizeof(std::uintptr_t) > 4) {
        EXPECT_EQ(UserDataToEntity(pointer((std::uintptr_t{1} << 32) | 5)), Tumbra::ecs::entity{5});
    }
}
