// Values the physics cannot take, written to the sample character through
// the host's setters (which accept them), are read inside the schema's range:
// no evaluation throws, every output matrix stays finite, and each replaced
// value is said once, naming the entity, the property and the value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "character.h"
#include "core/api/host.h"
#include "core/api/lifecycle.h"
#include "core/api/logging.h"
#include "core/api/scene.h"
#include "core/api/scene_transforms.h"
#include "core/host/host_interface.h"

namespace {

using Tumbra::ecs::entity;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kLongRun = 10000;

/// One hostile write: what it is, the text its warning holds, how many
/// entities say it, and the write.
struct Hostile {
    std::string what;
    std::string said;
    std::size_t times;
    std::function<void(Tumbra::Host::Interface&, const Sample::Character&)> write;
};

Hostile solverScalar(const char* name, double value, const char* said) {
    return {std::string("solver ") + name, said, 1,
            [=](auto& h, const auto& c) { (void)h.setScalar(c.solver, name, value, false); }};
}

/// The same value on every marker (the pelvis is named in the warning).
Hostile markerScalar(const char* name, double value, const char* said) {
    return {std::string("markers ") + name, said, 15, [=](auto& h, const auto& c) {
                for (const entity marker : c.markers) (void)h.setScalar(marker, name, value, false);
            }};
}

Hostile neckMatrix(const char* what, double scale) {
    return {std::string("neck inputMatrix ") + what, "\"inputMatrix\" is [", 1,
            [=](auto& h, auto& c) {
                Matrix4d m = h.getMatrix(c.markers[3], "inputMatrix");
                for (int axis = 0; axis < 3; ++axis) m[axis][axis] = scale;
                (void)h.setMatrix(c.markers[3], "inputMatrix", m, false);
            }};
}

struct Family {
    const char* name;
    std::vector<Hostile> values;
};

std::vector<Family> families() {
    return {
        {"drives",
         {solverScalar("linearDriveStiffness", kNaN, "\"linearDriveStiffness\" is nan"),
          solverScalar("angularDriveStiffness", kInf, "\"angularDriveStiffness\" is inf"),
          solverScalar("angularDriveDamping", -kInf, "\"angularDriveDamping\" is -inf"),
          solverScalar("linearDriveDamping", 1e300, "\"linearDriveDamping\" is 1e+300"),
          solverScalar("maxLinearDriveForce", kNaN, "\"maxLinearDriveForce\" is nan"),
          markerScalar("angularStiffness", kInf, "\"angularStiffness\" is inf"),
          markerScalar("angularDampingRatio", -5.0, "\"angularDampingRatio\" is -5")}},
        {"force limits",
         {solverScalar("maxAngularDriveForce", 0.0, ""),
          solverScalar("maxLinearDriveForce", 0.0, "")}},
        {"scene",
         {{"solver gravity nan", "\"gravity\" is nan", 1,
           [](auto& h, const auto& c) {
               (void)h.setLinear3(c.solver, "gravity", Vector3d(0, kNaN, 0), false);
           }},
          solverScalar("airDensity", kInf, "\"airDensity\" is inf"),
          solverScalar("blend", kNaN, "\"blend\" is nan"),
          solverScalar("contactStiffness", kNaN, "\"contactStiffness\" is nan"),
          solverScalar("timeMultiplier", 1e300, "\"timeMultiplier\" is 1e+300")}},
        {"gravity 1e300",
         {{"solver gravity 1e300", "\"gravity\" is 1e+300", 1,
           [](auto& h, const auto& c) {
               (void)h.setLinear3(c.solver, "gravity", Vector3d(0, 1e300, 0), false);
           }}}},
        {"bodies",
         {markerScalar("mass", -1.0, "\"mass\" is -1, outside its range: read as 0.01"),
          markerScalar("linearDamping", kNaN, "\"linearDamping\" is nan"),
          markerScalar("restitution", kInf, "\"restitution\" is inf"),
          markerScalar("limitStiffness", 1e300, "\"limitStiffness\" is 1e+300")}},
        // In range, but their products with the solver's overflow a float.
        {"large products",
         {markerScalar("limitStiffness", 3e38, ""), markerScalar("angularStiffness", 3e38, ""),
          solverScalar("linearLimitDamping", 3e38, "")}},
        {"counts and types",
         {{"solver substeps 10^6", "\"substeps\" is 1000000, outside its range: read as 16", 1,
           [](auto& h, const auto& c) {
               (void)h.setInteger(c.solver, "substeps", 1000000, false);
           }},
          {"solver type 99", "\"solverType\" is 99, no solver type: read as 1", 1,
           [](auto& h, const auto& c) { (void)h.setEnum(c.solver, "solverType", 99, false); }}}},
        {"input matrices",
         {neckMatrix("nan", kNaN),
          neckMatrix("inf", kInf),
          neckMatrix("scale 0", 0.0),
          {"solver inputMatrix nan", "\"inputMatrix\" is [nan", 1,
           [](auto& h, const auto& c) {
               (void)h.setMatrix(c.solver, "inputMatrix", Matrix4d(kNaN), false);
           }}}},
    };
}

bool finiteOutputs(const Sample::Character& character) {
    for (const entity marker : character.markers) {
        const Matrix4d m = TmSceneGetOutputMatrix(marker, character.solver);
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                if (!std::isfinite(m[column][row])) return false;
    }
    return true;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class HostileValues : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        TmSetLoggingOutStream(&log);
        ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
        character = Sample::buildCharacter();
        ASSERT_EQ(character.markers.size(), 15u);
        // One substep a frame keeps the long run short.
        (void)TmGetHostInterface()->setInteger(character.solver, "substeps", 1, false);
        Sample::showFrame(character, 0);
    }
    void TearDown() override {
        (void)TmDestroy();
        TmSetLoggingOutStream(&std::cout);
    }

    /// Plays frames first to last; false at the first frame whose outputs are
    /// not finite.
    bool play(int first, int last) {
        for (int frame = first; frame <= last; ++frame) {
            Sample::showFrame(character, frame);
            if (!finiteOutputs(character)) {
                ADD_FAILURE() << "outputs not finite at frame " << frame;
                return false;
            }
        }
        return true;
    }

    std::ostringstream log;
    Sample::Character character;
};

// Each value of the family on its own: read inside the range with one
// warning, however many frames read it; then the whole family at once for
// the long run.
TEST_P(HostileValues, AFamilyIsReadInsideItsRangeAndTheCharacterStaysFinite) {
    const Family family = families()[GetParam()];
    SCOPED_TRACE(family.name);
    Tumbra::Host::Interface& host = *TmGetHostInterface();
    int frame = 1;
    for (const Hostile& hostile : family.values) {
        SCOPED_TRACE(hostile.what);
        const std::size_t before = log.str().size();
        hostile.write(host, character);
        ASSERT_NO_THROW(Sample::showFrame(character, 0));
        ASSERT_NO_THROW(ASSERT_TRUE(play(frame, frame + 20)));
        frame += 21;
        const std::string said = log.str().substr(before);
        if (hostile.said.empty()) continue;
        EXPECT_EQ(count(said, hostile.said), hostile.times) << said;
    }
    ASSERT_NO_THROW(ASSERT_TRUE(play(frame, kLongRun)));
}

INSTANTIATE_TEST_SUITE_P(Families, HostileValues,
                         ::testing::Range<std::size_t>(0, families().size()));

}  // namespace
