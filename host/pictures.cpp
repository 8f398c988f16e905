#include "pictures.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/api/host.h"
#include "core/api/lifecycle.h"
#include "core/api/render.h"
#include "core/api/scene.h"
#include "core/host/host_interface.h"
#include "files.h"
#include "gl_context/headless_context.h"
#include "window.h"

namespace Sample {

namespace {

using Tumbra::ecs::entity;

/// The size of the host's window, which the viewport fills, pixels.
constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr short kPhong = 0;     ///< the viewport's "lightingModel" item
constexpr short kGradient = 1;  ///< its "environment" item: sky, horizon and ground

/// Where the camera looks from: the aim point between the character's
/// standing and lying poses, a little above and to the side of it.
constexpr double kAimHeight = 110.0;  ///< cm
constexpr double kDistance = 480.0;   ///< cm from the aim point
constexpr double kPitch = -0.3;       ///< rad, looking down
constexpr double kYaw = 0.5;          ///< rad, from the side

/// The bytes of standard Base64 text (padding and unknown characters skipped).
std::string decodeBase64(std::string_view text) {
    constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned value = 0;
    int bits = 0;
    for (const char c : text) {
        const std::size_t digit = kAlphabet.find(c);
        if (digit == std::string_view::npos) continue;
        value = (value << 6) | unsigned(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(char((value >> bits) & 0xffu));
        }
    }
    return bytes;
}

/// Aims the viewport's camera at the character, at once (no easing), and
/// evaluates both; the camera, or null when the viewport has none.
entity aimCamera(entity viewport) {
    Tumbra::Host::Interface& host = *TmGetHostInterface();
    const entity camera = host.getEntity(viewport, "camera");
    if (camera == Tumbra::ecs::null) return camera;
    (void)host.setLinear3(camera, "position", {0.0, kAimHeight, 0.0}, false);
    (void)host.setLinear(camera, "distance", kDistance, false);
    (void)host.setAngular(camera, "pitch", Tumbra::Math::Radd(kPitch), false);
    (void)host.setAngular(camera, "yaw", Tumbra::Math::Radd(kYaw), false);
    (void)host.setScalar(camera, "easeFactor", 0.0, false);
    (void)host.getInteger(viewport, "startState");
    return camera;
}

/// Shows the frame: a frame before the current one at once (the solver
/// steps back to it), a later one frame by frame as the simulation runs.
void playTo(const Character& character, int frame) {
    Tumbra::Host::Interface& host = *TmGetHostInterface();
    if (frame <= host.getAbsoluteFrame()) return showFrame(character, frame);
    for (int next = host.getAbsoluteFrame() + 1; next <= frame; ++next) {
        (void)TmMainNextFrame();
        showFrame(character, next);
    }
}

/// One frame of the viewport drawn and exported as PNG bytes; empty on failure.
std::string drawFrame(entity viewport) {
    std::string text;
    // Without an interface context the frame's 2D half fails; the 3D frame still draws.
    (void)TmRenderBegin(false);
    const bool drawn = TmRenderScene(viewport) == TmStatus::kSuccess &&
                       TmRenderViewportToBase64(text, 0) == TmStatus::kSuccess;
    (void)TmRenderEnd(false);
    return drawn ? decodeBase64(text) : std::string();
}

std::string pictureName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "viewport-%04d.png", frame);
    return name;
}

}  // namespace

bool writePictures(const Character& character, const std::vector<int>& frames,
                   const std::filesystem::path& folder, std::vector<std::string>& written) {
    Tumbra::Host::Interface& host = *TmGetHostInterface();
    const entity viewport = TmSceneGetDefault(TmDefault::kViewport1);
    (void)host.setInteger(viewport, "width", kWidth, false);
    (void)host.setInteger(viewport, "height", kHeight, false);
    // On a software rasteriser the image-based set-up of the PBR lighting
    // takes seconds; Phong lighting shows the bodies as well.
    (void)host.setEnum(viewport, "lightingModel", kPhong, false);
    // The character stands on the ground grid under a sky.
    (void)host.setBoolean(viewport, "drawGrid", true, false);
    (void)host.setEnum(viewport, "environment", kGradient, false);
    host.setBooleanOption("drawBackground", true);
    HeadlessGL::Creation creation = HeadlessGL::Context::create({kWidth, kHeight, 24, 8});
    if (!creation.context) {
        std::cerr << "cannot make an OpenGL context for the pictures: " << creation.error << '\n';
        return false;
    }
    if (!setWindow(kWidth, kHeight)) {
        std::cerr << "cannot set the window size and the draw API\n";
        return false;
    }
    if (TmRenderInit(nullptr) != TmStatus::kSuccess) {
        std::cerr << "the renderer did not start\n";
        return false;
    }
    // The viewport draws the current scene while the library's manipulator is active.
    bool drawn = TmSetCurrentScene(character.solver) == TmStatus::kSuccess &&
                 aimCamera(viewport) != Tumbra::ecs::null;
    if (!drawn) std::cerr << "cannot show the solver through the viewport's camera\n";
    for (std::size_t i = 0; drawn && i < frames.size(); ++i) {
        playTo(character, frames[i]);
        const std::string png = drawFrame(viewport);
        const std::string name = pictureName(frames[i]);
        if (png.empty()) {
            std::cerr << "cannot draw frame " << frames[i] << '\n';
            drawn = false;
        } else if (writeFile(folder / name, png)) {
            std::cerr << "cannot write " << (folder / name).string() << '\n';
            drawn = false;
        } else {
            written.push_back(name);
        }
    }
    (void)TmRenderDestroy();
    return drawn;
}

}  // namespace Sample
