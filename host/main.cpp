// The sample host: loads the library and drives it as a host application would.
// It keeps its own time, advanced by the library's per-frame flush; run with
// --default-host it passes no interface and the library's defaults serve. The
// library logs to standard output too. After start-up it lists the default
// entities with their paths.
#include <cstring>
#include <iostream>

#include "core/api/context.h"
#include "core/api/host.h"
#include "core/api/lifecycle.h"
#include "core/api/scene.h"

namespace {

/// A host that owns its time: one frame per flush, at 30 frames per second.
class SampleHost : public Tumbra::Host::Interface {
public:
    std::string getName() override { return "Sample host"; }

    TmStatus flush() override {
        ++frame_;
        return TmStatus::kSuccess;
    }

    void setAbsoluteFrame(int frame) override { frame_ = frame; }
    int getAbsoluteFrame() override { return frame_; }
    double getAbsoluteTime() const override { return frame_ / kRate; }

private:
    static constexpr double kRate = 30.0;  ///< frames per second
    int frame_ = 0;
};

constexpr int kFrames = 3;

/// The slots of the default entities, in the order start-up makes them.
constexpr TmDefault kDefaults[] = {
    TmDefault::kTime,           TmDefault::kSimulationTrack,   TmDefault::kSimulationClip,
    TmDefault::kInstrument,     TmDefault::kAnimationTrack,    TmDefault::kAnimationClip,
    TmDefault::kPerspectiveCamera, TmDefault::kLeftCamera,     TmDefault::kTopCamera,
    TmDefault::kFrontCamera,    TmDefault::kViewport1,         TmDefault::kViewport2,
    TmDefault::kViewport3,      TmDefault::kViewport4,         TmDefault::kScene,
};

}  // namespace

int main(int argc, char** argv) {
    const bool useDefault = argc > 1 && std::strcmp(argv[1], "--default-host") == 0;
    std::cout << TmVersionString() << '\n';
    SampleHost own;
    if (TmInit(useDefault ? nullptr : &own, TmContextState::kIdle) != TmStatus::kSuccess) {
        std::cout << "start-up failed\n";
        return 1;
    }
    Tumbra::Host::Interface* host = TmGetHostInterface();
    std::cout << "host: " << host->getName() << ", state " << static_cast<unsigned>(TmGetContextState())
              << '\n';
    for (const TmDefault slot : kDefaults)
        std::cout << "default " << static_cast<unsigned>(slot) << ": " << TmSceneGetPath(TmSceneGetDefault(slot))
                  << '\n';
    for (int i = 0; i < kFrames; ++i) {
        TmMainNextFrame();
        std::cout << "frame " << host->getAbsoluteFrame() << " at " << host->getAbsoluteTime() << " s\n";
    }
    TmDestroy();
    std::cout << "destroyed, state " << static_cast<unsigned>(TmGetContextState()) << '\n';
    return 0;
}
