#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/context/library_context.h"
#include "core/context/registry.h"
#include "core/events/application_events.h"
#include "core/events/events.h"
#include "core/host/host_fixture.h"
#include "core/options/option_cache.h"

namespace {

std::vector<std::string> gAnnounced;

void announce(const TmOptionSetEvent& event) {
    gAnnounced.push_back(event.key);
}

class OptionHooks : public HostDefaults {
protected:
    void SetUp() override {
        HostDefaults::SetUp();
        gAnnounced.clear();
        TmOn<TmOptionSetEvent>().connect<&announce>();
    }

    const TmOptionCache& cache() const { return TmGlobals->get<TmOptionCache>(); }
};

}  // namespace

TEST(OptionCache, ReadsFallBackToTheDefaultForKeysOfOtherTypes) {
    const TmOptionCache options;
    EXPECT_EQ(options.getValue("maxFrames", 7), 999999);
    EXPECT_EQ(options.getValue("noSuchKey", 7), 7);
    EXPECT_TRUE(options.getValue("drawLimits", true));  // an integer key
    EXPECT_FALSE(options.getValue("drawLimits", false));
    EXPECT_TRUE(options.getValue("drawShapes", false));
    EXPECT_FALSE(options.getValue("drawGrid", true));
    EXPECT_TRUE(options.getValue("DrawGrid", true));  // keys are case-sensitive
    EXPECT_EQ(options.getValue("shaderDepthOffset", 0.0), 0.00001);
    EXPECT_EQ(options.getValue("lightDirectionY", 0.0), -0.6);
    EXPECT_EQ(options.getValue("preferredRenderer", 0), 5);
    EXPECT_EQ(options.getValue("resourcePath", "none"), "");
    EXPECT_EQ(options.getValue("scale", "none"), "none");
}

TEST(OptionCache, FieldsStandInTheByteOrderOfTheirKeys) {
    const TmOptionCache options;
    const auto at = [](const auto& field) { return reinterpret_cast<const char*>(&field); };
    EXPECT_LT(at(options.drawLimitScale), at(options.drawLimits));
    EXPECT_LT(at(options.lightSize), at(options.lightSpecularStrength));
    EXPECT_LT(at(options.backgroundBlurFactor), at(options.backgroundBlurUsesMipmaps));
    EXPECT_LT(at(options.showTransport), at(options.ssaoStrength));
}

TEST(OptionCache, WritesOnlyKeysOfTheValuesType) {
    TmOptionCache options;
    options.setValue("drawGrid", true);
    options.setValue("gridSpacing", 9);
    options.setValue("gridColorR", 0.25);
    options.setValue("exportPath", "/tmp/out");
    EXPECT_TRUE(options.drawGrid);
    EXPECT_EQ(options.gridSpacing, 9);
    EXPECT_EQ(options.gridColorR, 0.25);
    EXPECT_EQ(options.exportPath, "/tmp/out");

    const TmOptionCache before = options;
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { options.setValue("drawLimits", true); },
             [&] { options.setValue("DrawGrid", true); },
             [&] { options.setValue("scale", 2); },
             [&] { options.setValue("gridSpacing", std::string("9")); },
         }) {
        EXPECT_THROW(write(), std::runtime_error);
    }
    try {
        options.setValue("drawLimits", false);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "drawLimits did not exist");
    }
    EXPECT_EQ(options.drawLimits, before.drawLimits);
    EXPECT_EQ(options.scale, before.scale);
}

TEST_F(OptionHooks, UnknownKeysAreLoggedAndNotAnnounced) {
    host.setBooleanOption("drawLimits", false);
    host.setIntegerOption("noSuchKey", 3);
    host.setScalarOption("drawGrid", 1.0);
    host.setStringOption("maxFrames", "10");
    EXPECT_EQ(records(), "[Host] [warning] drawLimits did not exist\n"
                         "[Host] [warning] noSuchKey did not exist\n"
                         "[Host] [warning] drawGrid did not exist\n"
                         "[Host] [warning] maxFrames did not exist\n");
    EXPECT_TRUE(gAnnounced.empty());
    EXPECT_EQ(cache().drawLimits, 1);
    EXPECT_EQ(host.getIntegerOption("noSuchKey", 7), 7);
}

TEST_F(OptionHooks, WritesAreStoredMirroredAndAnnouncedOnce) {
    host.setIntegerOption("evaluatorHint", 0);
    EXPECT_EQ(TmGlobals->get<TmContext>().evaluatorHint, TmEvaluatorHint::kOff);
    host.setIntegerOption("evaluationMode", 65537);
    EXPECT_EQ(host.getIntegerOption("evaluationMode", 0), 65537);
    EXPECT_EQ(TmGlobals->get<TmContext>().evaluationMode, 1);
    host.setBooleanOption("drawGrid", true);
    host.setScalarOption("gridColorR", 0.75);
    host.setStringOption("exportPath", "/tmp/x");
    EXPECT_EQ(gAnnounced, (std::vector<std::string>{"evaluatorHint", "evaluationMode", "drawGrid",
                                                    "gridColorR", "exportPath"}));
    EXPECT_TRUE(host.getBooleanOption("drawGrid", false));
    EXPECT_EQ(host.getScalarOption("gridColorR", 0.0), 0.75);
    EXPECT_EQ(host.getStringOption("exportPath", "default"), "/tmp/x");
    EXPECT_EQ(host.getStringOption("noSuchKey", "default"), "default");
    EXPECT_TRUE(records().empty());
}
