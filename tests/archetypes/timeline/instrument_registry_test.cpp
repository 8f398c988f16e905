#include <gtest/gtest.h>

#include <vector>

#include "archetypes/instrument/instrument_base.h"
#include "archetypes/instrument/instrument_registry.h"
#include "scene/entities/scene_fixture.h"

namespace {

using InstrumentRegistry = SceneFixture;

TEST_F(InstrumentRegistry, ListsByteWiseAndRefusesDuplicatesAndUnknownNamesWithoutEnding) {
    TmInstrumentRegistry& registry = TmGlobals->get<TmInstrumentRegistry>();
    EXPECT_TRUE(registry.ls().empty());
    TmInstrumentBase attach, pinch, other;
    EXPECT_EQ(registry.add("attach", &attach), TmStatus::kSuccess);
    EXPECT_EQ(registry.add("Pinch", &pinch), TmStatus::kSuccess);
    EXPECT_EQ(registry.ls(), (std::vector<TmInstrumentBase*>{&pinch, &attach}));

    EXPECT_EQ(registry.add("attach", &other), TmStatus::kFailure);
    EXPECT_EQ(registry.get("attach"), &attach);
    EXPECT_EQ(registry.remove("drop"), TmStatus::kFailure);
    EXPECT_EQ(registry.ls().size(), 2u);
    const std::string log = records();
    EXPECT_NE(
        log.find("[warning] Instrument 'attach' not registered: the name is registered already"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("[warning] Instrument 'drop' not removed: no instrument is registered by "
                       "that name"),
              std::string::npos)
        << log;

    EXPECT_EQ(registry.remove("attach"), TmStatus::kSuccess);
    EXPECT_EQ(registry.get("attach"), nullptr);
    EXPECT_EQ(registry.ls(), (std::vector<TmInstrumentBase*>{&pinch}));
}

TEST(InstrumentBase, EveryCallbackOfTheBaseIsIgnoredAndItStartsWithoutNameOrIcon) {
    const TmInstrumentBase base;
    const TmInstrumentEvent event;
    EXPECT_EQ(base.noteSetup(event), TmStatus::kIgnored);
    EXPECT_EQ(base.noteTeardown(event), TmStatus::kIgnored);
    EXPECT_EQ(base.noteOn(event), TmStatus::kIgnored);
    EXPECT_EQ(base.noteOff(event), TmStatus::kIgnored);
    EXPECT_EQ(base.valueChange(event), TmStatus::kIgnored);
    EXPECT_EQ(base.reset(event), TmStatus::kIgnored);
    EXPECT_EQ(base.name, "");
    EXPECT_EQ(base.icon, -1);
}

}  // namespace
