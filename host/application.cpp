#include "application.h"

#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "character.h"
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

    /// One host frame: the library's housekeeping, then the whole interface
    /// into the cleared window; a frame that fails is counted.
    void frame() {
        (void)TmMainNextFrame();
        showFrame(TmGetCurrentScene(), TmGetHostInterface()->getAbsoluteFrame());
        const bool cleared = context_.clear();
        const bool begun = TmRenderBegin(true) == TmStatus::kSuccess;
        // The script layer draws the interface and its viewports inside.
        (void)TmRender(true);
        const bool ended = TmRenderEnd(true) == TmStatus::kSuccess;
        failedFrames_ += !(cleared && begun && ended);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    int failedFrames() const { return failedFrames_; }

    /// The pointer moved there, without a frame.
    void point(Point position) {
        TmMouseMoved({Modifier::kNoModifier, position, position - pointer_});
        pointer_ = position;
    }

    void move(Point position) {
        point(position);
        frame();
    }

    /// A press and a release of the left button at the position, each in a
    /// frame of its own (the interface sees one button change per frame).
    void click(Point position) {
        move(position);
        TmMousePressed({Button::LeftButton, Modifier::kNoModifier, position});
        frame();
        TmMouseReleased({Button::LeftButton, Modifier::kNoModifier, position});
        frames(kSettleFrames);
    }

    /// Presses at `from`, moves to `to` in steps, one frame each, and releases.
    void drag(Point from, Point to, int steps = 8) {
        move(from);
        TmMousePressed({Button::LeftButton, Modifier::kNoModifier, from});
        frame();
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * i / steps);
        TmMouseReleased({Button::LeftButton, Modifier::kNoModifier, to});
        frames(kSettleFrames);
    }

    void key(Key key, std::int32_t modifiers = Modifier::kNoModifier) {
        TmKeyboardPressed({key, modifiers});
        frame();
        TmKeyboardReleased({key, modifiers});
        frames(kSettleFrames);
    }

    /// The window's picture as PNG bytes; empty on failure.
    std::string picture() const {
        const HeadlessGL::Settings& size = context_.settings();
        return encodePng(context_.readPixels(), size.width, size.height);
    }

private:
    HeadlessGL::Context& context_;
    Point pointer_{0, 0};
    int failedFrames_ = 0;
};

/// The value of a Python expression of the script layer, as text.
std::string ask(const std::string& expression) {
    return TmEvalPython(expression, "import tumbrac\nimport tumbra.layout\n");
}

/// The top-left and size of the interface node a Python expression gives.
struct Box {
    Point topLeft{0, 0};
    Point size{0, 0};
    Point centre() const { return topLeft + size / 2; }
    Point at(double x, double y) const { return topLeft + Point(int(size.x * x), int(size.y * y)); }
};

std::optional<Box> boxOf(const std::string& node) {
    const std::string text = ask("(lambda n: '%d %d %d %d' % (n.getTopLeft().x, n.getTopLeft().y, "
                                 "n.getSize().x, n.getSize().y))(" +
                                 node + ")");
    Box box;
    std::istringstream in(text);
    if (!(in >> box.topLeft.x >> box.topLeft.y >> box.size.x >> box.size.y)) return std::nullopt;
    if (box.size.x <= 0 || box.size.y <= 0) return std::nullopt;
    return box;
}

/// Says on standard error that the node is not laid out.
std::optional<Box> found(const std::string& what, const std::string& node) {
    std::optional<Box> box = boxOf(node);
    if (!box) std::cerr << "the " << what << " is not in the window (" << node << ")\n";
    return box;
}

/// The pixel of the box, on a coarse grid, nearest its centre whose ray hits
/// a body of the current scene, with the body: where a user would click to
/// pick it, away from the box's toolbars.
std::optional<std::pair<Point, entity>> bodyUnderPointer(Window& window, const Box& box) {
    constexpr int kStep = 8;
    std::optional<std::pair<Point, entity>> nearest;
    auto distance = [&](Point p) {
        const Point d = p - box.centre();
        return d.x * d.x + d.y * d.y;
    };
    for (int y = box.topLeft.y + kStep; y < box.topLeft.y + box.size.y; y += kStep)
        for (int x = box.topLeft.x + kStep; x < box.topLeft.x + box.size.x; x += kStep) {
            window.point({x, y});
            const TmRaycastHit hit = TmMouseRaycast();
            if (hit.entity != Tumbra::ecs::null &&
                (!nearest || distance({x, y}) < distance(nearest->first)))
                nearest = std::pair{Point{x, y}, hit.entity};
        }
    return nearest;
}

/// Clicks the centre of the interface node a Python expression gives; false,
/// said, when it is not in the window.
bool clickOn(Window& window, const std::string& what, const std::string& node) {
    const std::optional<Box> box = found(what, node);
    if (box) window.click(box->centre());
    return box.has_value();
}

/// What the session found and changed, for the checks of later steps.
struct Session {
    entity scene{Tumbra::ecs::null};
    entity marker{Tumbra::ecs::null};
    double massBefore = 0.0;
};

/// One step of the session: it acts and checks its effect, saying on
/// standard error what differs; its account is said after it.
struct Step {
    std::string account;
    std::function<bool(Window&, Session&)> run;
};

constexpr const char* kRewindButton = "tumbrac.layout.find('transportButtons').getChild(0)";
constexpr const char* kPlayButton = "tumbrac.layout.find('transportButtons').getChild(5)";
constexpr const char* kViewport = "tumbrac.layout.find('viewports')";
constexpr const char* kSelectTool =
    "next(b for n, c, b in tumbrac.layout.find('viewportToolbar').buttons if n == 'select')";
constexpr const char* kTimeline = "tumbrac.layout.find('animationTimeline')";
constexpr const char* kMaterialSection =
    "next(s.header for s in tumbra.layout.find('properties').sections if s.label == 'Material')";
constexpr const char* kMassSlider =
    "next(r.widget for s in tumbra.layout.find('properties').sections for r in s.rows "
    "if r.name == 'mass')";

bool expect(bool holds, const std::string& what) {
    if (!holds) std::cerr << what << '\n';
    return holds;
}

bool openScene(Window& window, Session& session) {
    Tumbra::Host::Interface& host = *TmGetHostInterface();
    session.scene = host.openScene("manikin.tmb");
    if (!expect(session.scene != Tumbra::ecs::null, "the sample scene did not open")) return false;
    // The scene file holds no environment: the character stands on the host's ground.
    if (addGround(session.scene) == Tumbra::ecs::null) return false;
    (void)TmSetCurrentScene(session.scene);
    window.frames(kSettleFrames);
    return expect(TmGetCurrentScene() == session.scene, "the sample scene is not current");
}

bool play(Window& window, Session&) {
    Tumbra::Host::Interface& host = *TmGetHostInterface();
    if (!clickOn(window, "rewind button", kRewindButton)) return false;
    const int before = host.getAbsoluteFrame();
    if (!clickOn(window, "play button", kPlayButton)) return false;
    window.frames(kPlayFrames);
    (void)clickOn(window, "play button", kPlayButton);
    const int played = host.getAbsoluteFrame() - before;
    return expect(played >= kPlayFrames, "played " + std::to_string(played) + " frames, not " +
                                             std::to_string(kPlayFrames)) &&
           expect(ask("tumbrac.registry.ctx('ApplicationStateComponent').isPlaying") == "False",
                  "the second click did not pause");
}

bool select(Window& window, Session& session) {
    const std::optional<Box> viewport = found("viewport", kViewport);
    if (!viewport || !clickOn(window, "select tool", kSelectTool)) return false;
    const auto hit = bodyUnderPointer(window, *viewport);
    if (!expect(hit.has_value(), "no marker under the pointer anywhere in the viewport"))
        return false;
    session.marker = hit->second;
    window.click(hit->first);
    const std::vector<entity> selection = TmGetHostInterface()->getSelection();
    return expect(selection.size() == 1 && selection.front() == session.marker,
                  "the click did not select " + TmSceneGetName(session.marker));
}

bool editMass(Window& window, Session& session) {
    Tumbra::Host::Interface& host = *TmGetHostInterface();
    // Properties that are not animated are edited at the first frame only.
    if (!clickOn(window, "rewind button", kRewindButton)) return false;
    // The properties panel is a tab of the right dock, opened by its hotkey.
    window.key(Key::Key_P, Modifier::kCtrl);
    window.frames(kSettleFrames * 4);  // the dock opens animated
    if (!clickOn(window, "Material section", kMaterialSection)) return false;
    const std::optional<Box> slider = found("mass slider", kMassSlider);
    if (!slider) return false;
    session.massBefore = host.getScalar(session.marker, "mass");
    window.drag(slider->centre(), slider->centre() + Point(40, 0));
    const double mass = host.getScalar(session.marker, "mass");
    return expect(mass > session.massBefore, "the drag left the mass at " + std::to_string(mass));
}

bool scrub(Window& window, Session&) {
    Tumbra::Host::Interface& host = *TmGetHostInterface();
    const std::optional<Box> timeline = found("animation timeline", kTimeline);
    if (!timeline) return false;
    const int before = host.getAbsoluteFrame();
    window.drag(timeline->at(0.1, 0.5), timeline->at(0.3, 0.5));
    const int after = host.getAbsoluteFrame();
    return expect(after != before, "the frame stayed at " + std::to_string(before));
}

bool undo(Window& window, Session& session) {
    window.key(Key::Key_Z, Modifier::kCtrl);
    const double mass = TmGetHostInterface()->getScalar(session.marker, "mass");
    return expect(mass == session.massBefore, "the undo left the mass at " + std::to_string(mass));
}

std::string pictureName(std::size_t step) {
    return std::string("interface-") + (step < 10 ? "0" : "") + std::to_string(step) + ".png";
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
    Window window(*creation.context);
    Session session;
    const std::vector<Step> steps = {
        {"opened the sample scene manikin.tmb, on the host's ground", openScene},
        {"rewound and played frames through the transport's buttons, then paused", play},
        {"took the select tool and clicked a marker in the viewport", select},
        {"rewound, opened the right dock (Ctrl+P) and the Material section, dragged the marker's "
         "mass",
         editMass},
        {"scrubbed the animation timeline", scrub},
        {"undid the mass edit (Ctrl+Z)", undo},
    };
    bool passed = true;
    for (std::size_t i = 0; passed && i < steps.size(); ++i) {
        passed = steps[i].run(window, session);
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
    if (window.failedFrames() > 0) {
        std::cerr << window.failedFrames() << " frames of the window failed to draw\n";
        passed = false;
    }
    (void)TmManipulatorExit();
    (void)TmRenderDestroy();
    return passed;
}

}  // namespace Sample
