#include "core/api/context.h"

#include "core/context/context_state.h"
#include "core/context/initialised.h"
#include "core/context/registry.h"
#include "core/context/up_axis.h"

TmContextState TmGetContextState() {
    Tumbra::Context::requireInitialised(__func__);
    return TmGlobals->get<TmContext>().state;
}

TmStatus TmSetContextState(TmContextState state) {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Scene::setContextState(state);
}

TmStatus TmUnsetContextState(TmContextState state) {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Scene::unsetContextState(state);
}

TmEvaluatorHint TmGetEvaluatorHint() {
    Tumbra::Context::requireInitialised(__func__);
    return TmGlobals->get<TmContext>().evaluatorHint;
}

std::uint16_t TmGetEvaluationMode() {
    Tumbra::Context::requireInitialised(__func__);
    return TmGlobals->get<TmContext>().evaluationMode;
}

TmMode TmGetMode() {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Scene::getMode();
}

TmStatus TmSetMode(TmMode mode) {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Scene::setMode(mode);
}

bool TmIsZAxisUp() {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::isZAxisUp();
}
