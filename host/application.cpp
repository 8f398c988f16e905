#include "application.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "core/api/host.h"
#include "core/api/input.h"
#include "core/api/lifecycle.h"
#include "core/api/manipulator.h"
#include "core/api/python.h"
#include "core/api/render.h"
#include "core/api/scene.h"
#include "core/host/host_interface.h"
#include "files.h"
#include "gl_context/headless_context.h"
#include "window.h"

namespace Sample {
namespace {

using Tumbra::ecs::entity;
using Tumbra::KeyboardInput::Key;
using Tumbra::MouseInput::Button;
using Tumbra::MouseInput::Modifier;
using Point = Tumbra::Math::Vector2i;

constexpr int kWidth = 1280;  ///< the window, pixels
constexpr int kHeight = 720;
constexpr int kSettleFrames = 3;  ///< frames for the layout to follow a change
constexpr int kPlayFrames = 30;   ///< frames played through the transport

/// The window, its frames and the input a user would give it.
class Window {
public:
    explicit Window(HeadlessGL::Context& context) : context_(context) {}

    /// One host frame: the library's housekeeping, then the whole interface.
    bool frame() {
        (void)TmMainNextFrame();
        const bool begun = TmRenderBegin(true) == TmStatus::kSuccess;
        // The script layer draws the interface and its viewports inside.
        (void)TmRender(true);
        return TmRenderEnd(true) == TmStatus::kSuccess && begun;
    }

    bool frames(int count) {
        bool drawn = true;
        for (int i = 0; i < count; ++i) drawn = frame() && drawn;
        return drawn;
    }

    void move(Point position) {
        TmMouseMoved({Modifier::kNoModifier, position, position - pointer_});
        pointer_ = position;
        (void)frame();
    }

    /// A press and a release of the button at the position, each in a frame
    /// of its own (the interface sees one button change per frame).
    void click(Point position, Button button = Button::LeftButton) {
        move(position);
        TmMousePressed({button, Modifier::kNoModifier, position});
        (void)frame();
        TmMouseReleased({button, Modifier::kNoModifier, position});
        (void)frames(kSettleFrames);
    }

    /// Presses at `from`, moves to `to` in steps, one frame each, and releases.
    void drag(Point from, Point to, int steps = 8) {
        move(from);
        TmMousePressed({Button::LeftButton, Modifier::kNoModifier, from});
        (void)frame();
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * i / steps);
        TmMouseReleased({Button::LeftButton, Modifier::kNoModifier, to});
        (void)frames(kSettleFrames);
    }

    void key(Key key, std::int32_t modifiers = Modifier::kNoModifier) {
        TmKeyboardPressed({key, modifiers});
        (void)frame();
        TmKeyboardReleased({key, modifiers});
        (void)frames(kSettleFrames);
    }

    /// The window's picture as PNG bytes; empty on failure.
    std::string picture() const { return encodePng(context_.readPixels(), kWidth, kHeight); }

private:
    HeadlessGL::Context& context_;
    Point pointer_{0, 0};
};

/// The value of a Python expression after the set-up code, as text.
std::string ask(const std::string& expression, const std::string& setUp = "") {
    return TmEvalPython(expression, "import tumbrac\nimport tumbra.layout\n" + setUp);
}

/// The centre of the interface node of that name, from its layout.
[[maybe_unused]] std::optional<Point> centreOf(const std::string& node) {
    const std::string text =
        ask("centre", "node = tumbrac.layout.find('" + node +
                          "')\n"
                          "p, s = node.getTopLeft(), node.getSize()\n"
                          "centre = '%d %d' % (p.x + s.x / 2, p.y + s.y / 2)\n");
    Point centre;
    std::istringstream in(text);
    if (!(in >> centre.x >> centre.y)) return std::nullopt;
    return centre;
}

/// One step of the session: what it does, and its check, which says what
/// differs on standard error.
struct Step {
    std::string account;
    std::function<void(Window&)> act;
    std::function<bool()> check;
};

std::string pictureName(std::size_t step) {
    char name[32];
    std::snprintf(name, sizeof name, "interface-%02zu.png", step);
    return name;
}

}  // namespace

bool runApplication(const std::filesystem::path& folder, std::vector<std::string>& written) {
    HeadlessGL::Creation creation = HeadlessGL::Context::create({kWidth, kHeight, 24, 8});
    if (!creation.context) {
        std::cerr << "cannot make an OpenGL context for the application: " << creation.error
                  << '\n';
        return false;
    }
    if (!setWindow(kWidth, kHeight) || TmRenderInit(nullptr) != TmStatus::kSuccess) {
        std::cerr << "the renderer did not start in the application's window\n";
        return false;
    }
    // The interface is drawn by the script layer while the manipulator is active.
    (void)TmManipulatorEnter();
    Tumbra::Host::Interface& host = *TmGetHostInterface();
    const entity scene = host.openScene("manikin.tmb");
    Window window(*creation.context);
    const std::vector<Step> steps = {
        {"opened the sample scene manikin.tmb",
         [&](Window& w) {
             (void)TmSetCurrentScene(scene);
             (void)w.frames(kSettleFrames);
         },
         [&] { return scene != Tumbra::ecs::null && TmGetCurrentScene() == scene; }},
    };
    bool passed = true;
    for (std::size_t i = 0; passed && i < steps.size(); ++i) {
        steps[i].act(window);
        passed = steps[i].check();
        const std::string name = pictureName(i + 1);
        const std::string png = window.picture();
        const std::optional<std::string> failed =
            png.empty() ? std::optional<std::string>("no picture") : writeFile(folder / name, png);
        if (failed) {
            std::cerr << "cannot write " << (folder / name).string() << ": " << *failed << '\n';
            passed = false;
        } else {
            written.push_back(name);
        }
        std::cout << name << ": " << steps[i].account << (passed ? "" : " (FAILED)") << '\n';
    }
    (void)TmManipulatorExit();
    (void)TmRenderDestroy();
    return passed;
}

}  // namespace Sample
