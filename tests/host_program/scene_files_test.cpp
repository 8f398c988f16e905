// The sample host opens scene files itself: the compiled-in "manikin.tmb"
// holds the character the host builds, and opened through the host's
// openScene hook it simulates. Files it cannot read are refused with the
// reason, and nothing is made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "character.h"
#include "core/api/hierarchy.h"
#include "core/api/lifecycle.h"
#include "core/api/python.h"
#include "core/api/resources.h"
#include "core/api/scene.h"
#include "core/api/scene_transforms.h"
#include "core/host/host_interface.h"
#include "scene_file.h"

namespace {

using Tumbra::ecs::entity;
using Tumbra::Math::Vector3d;

constexpr int kRate = 30;

/// A host of its own time that opens scene files as the sample host does.
class OpeningHost : public Tumbra::Host::Interface {
public:
    TmStatus flush() override {
        ++frame_;
        return TmStatus::kSuccess;
    }
    void setAbsoluteFrame(int frame) override { frame_ = frame; }
    int getAbsoluteFrame() override { return frame_; }
    entity openScene(std::string fname) override { return Sample::openSceneFile(*this, fname); }

private:
    int frame_ = 0;
};

class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TmInit(&host, TmContextState::kIdle), TmStatus::kSuccess);
        (void)host.setPlaybackRate(kRate);
    }
    void TearDown() override { (void)TmDestroy(); }

    /// The opened manikin as the host's character: its solver and markers by
    /// the names of the character built, in that order.
    Sample::Character opened(const std::vector<std::string>& names) {
        Sample::Character character;
        character.solver = host.openScene("manikin.tmb");
        for (const std::string& name : names)
            character.markers.push_back(TmSceneFindByName(name, TmArchetype::kMarker));
        return character;
    }

    static std::vector<std::string> namesOf(const std::vector<entity>& markers) {
        std::vector<std::string> names;
        for (const entity marker : markers) names.push_back(TmSceneGetName(marker));
        return names;
    }

    OpeningHost host;
};

/// What the character sets on a marker, as numbers, with its parent's name.
struct Settings {
    std::string parent;
    std::vector<double> numbers;
};

Settings settingsOf(Tumbra::Host::Interface& host, entity marker) {
    Settings settings{TmSceneGetName(TmSceneGetParent(marker)), {}};
    const TmEulerRotation range = host.getAngular3(marker, "limitRange");
    const Vector3d extents = host.getLinear3(marker, "shapeExtents");
    settings.numbers = {double(host.getEnum(marker, "shapeType")),
                        extents.x,
                        extents.y,
                        extents.z,
                        host.getLinear(marker, "shapeRadius"),
                        host.getLinear(marker, "shapeLength"),
                        range.x,
                        range.y,
                        range.z,
                        host.getScalar(marker, "angularStiffness"),
                        host.getScalar(marker, "mass")};
    const Tumbra::Math::Matrix4d input = host.getMatrix(marker, "inputMatrix");
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) settings.numbers.push_back(input[column][row]);
    return settings;
}

TEST_F(SceneFiles, TheManikinHoldsTheCharacterTheHostBuilds) {
    ASSERT_TRUE(TmResourceHasFile("manikin.tmb"));
    const Sample::Character built = Sample::buildCharacter();
    ASSERT_EQ(built.markers.size(), 15u);
    std::vector<Settings> expected;
    for (const entity marker : built.markers) expected.push_back(settingsOf(host, marker));
    const std::vector<std::string> names = namesOf(built.markers);
    (void)host.newScene(true);

    const Sample::Character manikin = opened(names);
    ASSERT_NE(manikin.solver, Tumbra::ecs::null);
    EXPECT_EQ(TmGetCurrentScene(), manikin.solver);
    EXPECT_EQ(TmSceneGetName(manikin.solver), "solver");
    EXPECT_EQ(TmSceneLs(TmArchetype::kMarker, false).size(), 15u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const entity marker = manikin.markers[i];
        ASSERT_NE(marker, Tumbra::ecs::null) << names[i];
        const Settings settings = settingsOf(host, marker);
        EXPECT_EQ(settings.parent, expected[i].parent) << TmSceneGetName(marker);
        ASSERT_EQ(settings.numbers.size(), expected[i].numbers.size());
        // Limits and shape sizes come back through the components' floats.
        for (std::size_t n = 0; n < settings.numbers.size(); ++n)
            EXPECT_NEAR(settings.numbers[n], expected[i].numbers[n], 1e-6)
                << TmSceneGetName(marker) << " setting " << n;
    }
}

/// Without the ground, which the file cannot hold, the opened manikin falls
/// as one body: its pelvis drops g t^2 / 2 and its pose stays.
TEST_F(SceneFiles, TheOpenedManikinFallsFreelyAsOneBody) {
    const std::vector<std::string> names = namesOf(Sample::buildCharacter().markers);
    (void)host.newScene(true);
    const Sample::Character manikin = opened(names);
    ASSERT_NE(manikin.solver, Tumbra::ecs::null);
    const entity pelvis = manikin.markers.front(), head = manikin.markers[4];
    auto at = [&](entity marker) {
        return Vector3d(TmSceneGetOutputMatrix(marker, manikin.solver)[3]);
    };
    constexpr int kFrames = 15;
    Sample::showFrame(manikin, 0);
    const Vector3d pelvisStart = at(pelvis), headStart = at(head);
    for (int frame = 1; frame <= kFrames; ++frame) {
        (void)TmMainNextFrame();
        Sample::showFrame(manikin, frame);
    }
    const double g = -host.getLinear3(manikin.solver, "gravity").y;
    const double t = double(kFrames) / kRate;
    const double drop = pelvisStart.y - at(pelvis).y;
    EXPECT_GT(g, 0.0);
    EXPECT_NEAR(drop, 0.5 * g * t * t, 0.05 * 0.5 * g * t * t);
    EXPECT_NEAR(Tumbra::Math::length(at(head) - at(pelvis)),
                Tumbra::Math::length(headStart - pelvisStart), 1.0);
}

/// The script layer hands a "tumbra-1.0" file to the host it runs in.
TEST_F(SceneFiles, TheScriptLayerOpensTheOlderFormatThroughTheHost) {
    const std::string path = ::testing::TempDir() + "manikin.tmb";
    std::ofstream(path, std::ios::binary) << TmResourceGetString("manikin.tmb");
    const std::string opened =
        TmEvalPython("str(scenes[0]) if len(scenes) == 1 else ''",
                     "import tumbra.dump as dump\nscenes = dump.load('" + path + "')");
    EXPECT_EQ(opened, "solver");
    EXPECT_EQ(TmSceneGetName(TmGetCurrentScene()), "solver");
    EXPECT_EQ(TmSceneLs(TmArchetype::kMarker, false).size(), 15u);
}

/// A case of a broken file: its text (none: no file) and the reason said.
struct Broken {
    const char* name;
    std::string text;
    bool written;
    const char* reason;
};

TEST_F(SceneFiles, AFileTheHostCannotReadIsRefusedWithItsReasonAndMakesNothing) {
    const std::string manikin = TmResourceGetString("manikin.tmb");
    const Broken cases[] = {
        {"truncated.tmb", manikin.substr(0, manikin.size() / 2), true, "is no JSON document"},
        {"other.tmb", R"({"schema": "tumbra-2.1", "entities": {}})", true,
         "is no tumbra-1.0 document"},
        {"empty.tmb", R"({"schema": "tumbra-1.0", "entities": {}})", true, "holds no solver"},
        {"missing.tmb", "", false, "cannot open the scene file"},
    };
    const std::size_t before = TmSceneLs(TmArchetype::kAny, true).size();
    for (const Broken& broken : cases) {
        const std::string path = ::testing::TempDir() + broken.name;
        std::remove(path.c_str());
        if (broken.written) std::ofstream(path, std::ios::binary) << broken.text;
        std::ostringstream said;
        std::streambuf* kept = std::cerr.rdbuf(said.rdbuf());
        const entity scene = host.openScene(path);
        std::cerr.rdbuf(kept);
        EXPECT_EQ(scene, Tumbra::ecs::null) << broken.name;
        EXPECT_NE(said.str().find(broken.reason), std::string::npos) << said.str();
        EXPECT_NE(said.str().find(path), std::string::npos) << said.str();
    }
    EXPECT_EQ(TmSceneLs(TmArchetype::kAny, true).size(), before);
}

/// Components of other shapes than the writer's are read as far as they go.
TEST_F(SceneFiles, ComponentsOfOddShapesAreReadAsFarAsTheyGo) {
    const std::string path = ::testing::TempDir() + "odd.tmb";
    std::ofstream(path, std::ios::binary) << R"({"schema": "tumbra-1.0", "entities": {
        "1": {"components": {"SolverComponent": {"type": "SolverComponent"},
                             "NameComponent": {"members": {"value": "odd"}}}},
        "2": {"components": {"MarkerUIComponent": {"members": [1, 2]},
                             "RigidComponent": 7,
                             "GeometryDescriptionComponent": {"members": {"type": 3}},
                             "SceneComponent": {"members": {"entity": {"type": "Entity", "value": 1}}},
                             "NameComponent": {"members": {"value": "box"}}}}}})";
    const entity scene = host.openScene(path);
    ASSERT_NE(scene, Tumbra::ecs::null);
    EXPECT_EQ(TmSceneGetName(scene), "odd");
    const entity box = TmSceneFindByName("box", TmArchetype::kMarker);
    ASSERT_NE(box, Tumbra::ecs::null);
    const entity fresh = host.create(TmArchetype::kMarker, "fresh", Tumbra::ecs::null);
    EXPECT_EQ(host.getEnum(box, "shapeType"), host.getEnum(fresh, "shapeType"))
        << "an unnamed shape type is left";
}

/// The file keeps a marker's rigid dampings as air density times damping;
/// the reader gives the marker its own dampings back.
TEST_F(SceneFiles, AMarkersDampingsComeBackAtAnAirDensityOtherThanOne) {
    const entity scene = host.newScene(true);
    const entity box = host.create(TmArchetype::kMarker, "box", Tumbra::ecs::null);
    ASSERT_EQ(host.assign(box, scene), TmStatus::kSuccess);
    (void)host.setScalar(box, "airDensity", 2.0, false);
    (void)host.setScalar(box, "linearDamping", 0.25, false);
    (void)host.setScalar(box, "angularDamping", 0.75, false);
    const std::string path = ::testing::TempDir() + "dampings.tmb";
    ASSERT_EQ(host.saveScene(path), TmStatus::kSuccess);

    (void)host.newScene(true);
    ASSERT_NE(host.openScene(path), Tumbra::ecs::null);
    const entity opened = TmSceneFindByName("box", TmArchetype::kMarker);
    ASSERT_NE(opened, Tumbra::ecs::null);
    EXPECT_EQ(host.getScalar(opened, "airDensity"), 2.0);
    EXPECT_EQ(host.getScalar(opened, "linearDamping"), 0.25);
    EXPECT_EQ(host.getScalar(opened, "angularDamping"), 0.75);
}

/// An opened scene is in Live mode, where the drives are off: saving it (the
/// script layer evaluates the solvers first) succeeds, and opening the saved
/// file gives back every marker with its settings.
TEST_F(SceneFiles, AnOpenedSceneSavesAndOpensAgainWithNothingLost) {
    const std::vector<std::string> names = namesOf(Sample::buildCharacter().markers);
    (void)host.newScene(true);
    const std::string manikin = ::testing::TempDir() + "manikin.tmb";
    std::ofstream(manikin, std::ios::binary) << TmResourceGetString("manikin.tmb");
    const std::string saved = ::testing::TempDir() + "saved-manikin";
    const std::string written =
        TmEvalPython("written", "from tumbra import commands\ncommands.open_scene('" + manikin +
                                    "')\nwritten = commands.save_scene('" + saved +
                                    "', commands.dump.FileType.kTmb)");
    ASSERT_EQ(written, saved + ".tmb");
    std::vector<Settings> expected;
    for (const std::string& name : names)
        expected.push_back(settingsOf(host, TmSceneFindByName(name, TmArchetype::kMarker)));

    (void)host.newScene(true);
    // The file's solver becomes the new scene, which keeps its own name.
    EXPECT_EQ(TmEvalPython("str(len(scenes))",
                           "import tumbra.dump as dump\nscenes = dump.load('" + written + "')"),
              "1");
    EXPECT_EQ(TmSceneLs(TmArchetype::kMarker, false).size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const entity marker = TmSceneFindByName(names[i], TmArchetype::kMarker);
        ASSERT_NE(marker, Tumbra::ecs::null) << names[i];
        const Settings settings = settingsOf(host, marker);
        const bool root = expected[i].parent == "solver";
        EXPECT_EQ(settings.parent, root ? TmSceneGetName(TmGetCurrentScene()) : expected[i].parent)
            << names[i];
        ASSERT_EQ(settings.numbers.size(), expected[i].numbers.size());
        for (std::size_t n = 0; n < settings.numbers.size(); ++n)
            EXPECT_NEAR(settings.numbers[n], expected[i].numbers[n], 1e-12)
                << names[i] << " setting " << n;
    }
}

}  // namespace
