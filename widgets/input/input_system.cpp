#include "widgets/input/input_system.h"

#include "core/context/registry.h"
#include "widgets/input/devices.h"

namespace Tumbra::InputSystem {

int init() {
    TmGlobals->emplace<MouseInput::Device>();
    TmGlobals->emplace<KeyboardInput::Device>();
    TmGlobals->emplace<ScriptInput::Device>();
    TmGlobals->emplace<MouseInput::HoverState>();
    return 0;
}

int destroy() {
    TmGlobals->erase<MouseInput::Device>();
    TmGlobals->erase<KeyboardInput::Device>();
    TmGlobals->erase<ScriptInput::Device>();
    TmGlobals->erase<MouseInput::HoverState>();
    return 0;
}

}  // namespace Tumbra::InputSystem
