#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <functional>
#include <string>

#include "core/api/serialise.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "tests/archetypes/solver/drop_host.h"

// A value set just before the scene is written is in the file, whether or not
// a frame has been evaluated since: the writer brings the components it reads
// up to date first. Saving leaves the running simulation as it was.

namespace {

using Tumbra::ecs::entity;

/// The members of a component of an entity in the written document; null
/// when the entity or the component is not written.
const rapidjson::Value* members(const rapidjson::Document& document, entity e,
                                const char* component) {
    const std::string key = std::to_string(Tumbra::ecs::to_integral(e));
    const rapidjson::Value& entities = document["entities"];
    if (!entities.HasMember(key.c_str())) return nullptr;
    const rapidjson::Value& components = entities[key.c_str()]["components"];
    if (!components.HasMember(component)) return nullptr;
    return &components[component]["members"];
}

/// A number of the document: a member, or one of a member's "values".
double number(const rapidjson::Value& members, const char* member, int index) {
    const rapidjson::Value& value = members[member];
    return index < 0 ? value.GetDouble() : value["values"][index].GetDouble();
}

class SavedValues : public SolverSession {
protected:
    void SetUp() override {
        SolverSession::SetUp();
        if (HasFatalFailure()) return;
        marker = host.member(TmArchetype::kMarker, "marker", solver, solver);
    }

    rapidjson::Document written() {
        rapidjson::Document document;
        document.Parse(TmSerialiseToJson(false, false, false).c_str());
        EXPECT_FALSE(document.HasParseError());
        return document;
    }

    /// Sets a value of each kind on the solver, on `marker` and on a marker
    /// made now, writes the scene and finds each value in the document.
    void expectEverySetValueWritten() {
        const entity late = host.member(TmArchetype::kMarker, "late", solver, marker);
        const struct {
            entity owner;
            const char* component;
            const char* member;
            int index;  ///< of "values", or -1 for a plain number
            double value;
            std::function<void()> set;
        } cases[] = {
            {marker, "MarkerUIComponent", "mass", -1, 7.5,
             [&] { (void)host.setScalar(marker, "mass", 7.5, false); }},
            {marker, "RigidComponent", "friction", -1, 0.25,
             [&] { (void)host.setScalar(marker, "friction", 0.25, false); }},
            {marker, "ColorComponent", "value", 1, 0.75,
             [&] {
                 (void)host.setColor(marker, "color", TmColor(0.5f, 0.75f, 0.5f, 1.0f), false);
             }},
            {marker, "GeometryDescriptionComponent", "extents", 2, 3.0,
             [&] {
                 (void)host.setLinear3(marker, "shapeExtents", {1.0, 2.0, 3.0}, false);
             }},
            {late, "MarkerUIComponent", "mass", -1, 2.5,
             [&] { (void)host.setScalar(late, "mass", 2.5, false); }},
            {solver, "SolverComponent", "substeps", -1, 3.0,
             [&] { (void)host.setInteger(solver, "substeps", 3, false); }},
            {solver, "SolverComponent", "positionIterations", -1, 5.0,
             [&] { (void)host.setInteger(solver, "positionIterations", 5, false); }},
            {solver, "SolverComponent", "gravity", 1, -500.0,
             [&] {
                 (void)host.setLinear3(solver, "gravity", {0.0, -500.0, 0.0}, false);
             }},
            {solver, "SolverUIComponent", "linearDriveStiffness", -1, 250.0,
             [&] { (void)host.setScalar(solver, "linearDriveStiffness", 250.0, false); }},
        };
        for (const auto& c : cases) c.set();
        const rapidjson::Document document = written();
        for (const entity e : {solver, marker, late})
            EXPECT_NE(members(document, e, "NameComponent"), nullptr) << "every entity written";
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.component) + "." + c.member);
            const rapidjson::Value* found = members(document, c.owner, c.component);
            ASSERT_NE(found, nullptr) << "not written";
            EXPECT_DOUBLE_EQ(number(*found, c.member, c.index), c.value);
        }
    }

    entity marker{Tumbra::ecs::null};
};

TEST_F(SavedValues, ValuesSetBeforeAnyFrameAreWritten) {
    expectEverySetValueWritten();
}

TEST_F(SavedValues, ValuesSetWhilePlayingAreWrittenAndTheSimulationKeepsItsSettings) {
    for (int frame = 0; frame <= 3; ++frame) host.show(solver, frame);
    const TmSolverComponent running = TmRegistry.get<TmSolverComponent>(solver);
    expectEverySetValueWritten();
    const TmSolverComponent& after = TmRegistry.get<TmSolverComponent>(solver);
    EXPECT_EQ(after.positionIterations, running.positionIterations)
        << "read at the next start state, not by saving";
    EXPECT_EQ(after.gravity, running.gravity);
}

// Setting "export" off just before writing leaves the marker out at once.
TEST_F(SavedValues, AnExportFlagSetJustBeforeWritingCounts) {
    ASSERT_EQ(host.setBoolean(marker, "export", false, false), TmStatus::kSuccess);
    const rapidjson::Document document = written();
    EXPECT_EQ(members(document, marker, "MarkerUIComponent"), nullptr);
    EXPECT_NE(members(document, solver, "SolverComponent"), nullptr);
}

}  // namespace
