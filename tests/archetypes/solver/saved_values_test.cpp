#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>

#include "core/api/serialise.h"
#include "tests/archetypes/solver/drop_host.h"

// A value set just before the scene is written is in the file: the writer
// brings the components up to date first.

namespace {

using Tumbra::ecs::entity;

class SavedValues : public SolverSession {
protected:
    void SetUp() override {
        SolverSession::SetUp();
        if (HasFatalFailure()) return;
        marker = host.member(TmArchetype::kMarker, "marker", solver, solver);
        host.show(solver, 0);
    }

    /// The members of a component of an entity in the written document.
    const rapidjson::Value* members(const rapidjson::Document& document, entity e,
                                    const char* component) const {
        const std::string key = std::to_string(Tumbra::ecs::to_integral(e));
        const rapidjson::Value& entities = document["entities"];
        if (!entities.HasMember(key.c_str())) return nullptr;
        const rapidjson::Value& components = entities[key.c_str()]["components"];
        if (!components.HasMember(component)) return nullptr;
        return &components[component]["members"];
    }

    entity marker{Tumbra::ecs::null};
};

TEST_F(SavedValues, AValueSetJustBeforeWritingIsWritten) {
    ASSERT_EQ(host.setScalar(marker, "mass", 7.5, false), TmStatus::kSuccess);
    ASSERT_EQ(host.setInteger(solver, "substeps", 3, false), TmStatus::kSuccess);
    const entity late = host.member(TmArchetype::kMarker, "late", solver, marker);
    ASSERT_EQ(host.setScalar(late, "mass", 2.5, false), TmStatus::kSuccess);

    rapidjson::Document document;
    document.Parse(TmSerialiseToJson(false, false, false).c_str());
    ASSERT_FALSE(document.HasParseError());
    const struct {
        entity owner;
        const char* component;
        const char* member;
        double value;
    } cases[] = {
        {marker, "MarkerUIComponent", "mass", 7.5},
        {late, "MarkerUIComponent", "mass", 2.5},
        {solver, "SolverComponent", "substeps", 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const rapidjson::Value* written = members(document, c.owner, c.component);
        ASSERT_NE(written, nullptr) << "not written";
        EXPECT_DOUBLE_EQ((*written)[c.member].GetDouble(), c.value);
    }
}

// Setting "export" off just before writing leaves the marker out at once.
TEST_F(SavedValues, AnExportFlagSetJustBeforeWritingCounts) {
    ASSERT_EQ(host.setBoolean(marker, "export", false, false), TmStatus::kSuccess);
    rapidjson::Document document;
    document.Parse(TmSerialiseToJson(false, false, false).c_str());
    ASSERT_FALSE(document.HasParseError());
    EXPECT_EQ(members(document, marker, "MarkerUIComponent"), nullptr);
    EXPECT_NE(members(document, solver, "SolverComponent"), nullptr);
}

}  // namespace
