#include "core/context/context_state.h"

#include <ostream>

#include "core/context/library_context.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/ui_invalidation.h"
#include "core/logging/loggers.h"

namespace Tumbra::Scene {

TmContextState getContextState() {
    return TmGlobals->get<TmContext>().state;
}

TmStatus setContextState(TmContextState state) {
    TmGlobals->get<TmContext>().state |= state;
    return TmStatus::kSuccess;
}

TmStatus unsetContextState(TmContextState state) {
    TmGlobals->get<TmContext>().state &= ~state;
    return TmStatus::kSuccess;
}

TmMode getMode() {
    const TmManipulator& manipulator = TmGlobals->get<TmManipulator>();
    return manipulator.active ? manipulator.mode : TmMode::kPlaybackMode;
}

ModeHooks& modeHooks() {
    // Process-wide: start-up installs the manipulator's steps once; this
    // layer lies below the manipulator and cannot call it itself.
    static ModeHooks hooks;
    return hooks;
}

TmStatus setMode(TmMode mode) {
    TmMode& stored = TmGlobals->get<TmManipulator>().mode;
    const TmMode old = stored;
    stored = mode;
    const ModeHooks& hooks = modeHooks();
    const auto run = [](TmStatus (*hook)(TmMode), TmMode m) {
        if (hook) (void)hook(m);
    };
    if (mode == old) {
        run(hooks.reenterMode, mode);
    } else {
        run(hooks.exitMode, old);
        run(hooks.enterMode, mode);
    }
    Logging::log(TmLoggingLevel::kTrace, TmLoggingName::kScene)
        << "Mode was set to '" << mode << "'" << std::endl;
    ++TmGlobals->get<TmUiInvalidation>()[TmUiChange::Mode];
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Scene
