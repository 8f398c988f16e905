#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/property_events.h"
#include "core/host/host_fixture.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_values.h"

using Tumbra::ecs::entity;

namespace {

std::vector<std::string> gChanged;

void changed(const TmPropertyChangedEvent& event) {
    gChanged.push_back(event.property);
}

/// An entity with a property block of a few properties.
class HostPropertyHooks : public HostDefaults {
protected:
    void SetUp() override {
        HostDefaults::SetUp();
        gChanged.clear();
        TmOn<TmPropertyChangedEvent>().connect<&changed>();
        subject = TmRegistry.create();
        TmPropertyBlock& block = TmRegistry.emplace<TmPropertyBlock>(subject, subject);
        block.addProperty("flag", TmPropertyType::kBoolean);
        block.addProperty("count", TmPropertyType::kInteger);
        block.addProperty("label", TmPropertyType::kString);
        auto* mode = static_cast<TmEnumProperty*>(block.addProperty("mode", TmPropertyType::kEnum));
        mode->addField("low", 1);
        mode->addField("high", 2);
    }

    entity subject{Tumbra::ecs::null};
};

}  // namespace

TEST_F(HostPropertyHooks, TypedHooksReadAndWriteThePropertyBlock) {
    EXPECT_EQ(host.setBoolean(subject, "flag", true, true), TmStatus::kSuccess);
    EXPECT_EQ(host.setInteger(subject, "count", 12, false), TmStatus::kSuccess);
    EXPECT_EQ(host.setString(subject, "label", "box", false), TmStatus::kSuccess);
    EXPECT_TRUE(host.getBoolean(subject, "flag"));
    EXPECT_EQ(host.getInteger(subject, "count"), 12);
    EXPECT_EQ(host.getString(subject, "label"), "box");
    EXPECT_EQ(host.getType(subject, "count"), TmPropertyType::kInteger);
    EXPECT_EQ(gChanged, (std::vector<std::string>{"flag", "count", "label"}));
    EXPECT_THROW(host.getScalar(subject, "count"), std::domain_error);
}

TEST_F(HostPropertyHooks, FieldsGoThroughTheHostsOwnEnumSetter) {
    EXPECT_EQ(host.setField(subject, "mode", "high", false), TmStatus::kSuccess);
    EXPECT_EQ(host.getEnum(subject, "mode"), 2);
    EXPECT_EQ(host.getField(subject, "mode"), "high");
    EXPECT_EQ(host.setField(subject, "mode", "unknown", false), TmStatus::kSuccess);
    EXPECT_EQ(host.getEnum(subject, "mode"), 0);
}

TEST_F(HostPropertyHooks, PropertiesAreAddedOnlyToEntitiesWithABlock) {
    EXPECT_FALSE(host.hasProperty(subject, "extra"));
    EXPECT_EQ(host.addProperty(subject, "extra", TmPropertyType::kScalar), TmStatus::kSuccess);
    EXPECT_TRUE(host.hasProperty(subject, "extra"));
    EXPECT_THROW((void)host.addProperty(subject, "extra", TmPropertyType::kScalar),
                 std::runtime_error);

    const entity bare = TmRegistry.create();
    EXPECT_EQ(host.addProperty(bare, "extra", TmPropertyType::kScalar), TmStatus::kFailure);
    TmRegistry.destroy(subject);
    EXPECT_FALSE(host.hasProperty(subject, "flag"));
    EXPECT_THROW(host.getBoolean(subject, "flag"), std::runtime_error);
}
