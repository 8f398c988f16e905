#include "core/api/context.h"

#include "core/context/context_state.h"
#include "core/context/registry.h"
#include "core/context/up_axis.h"

TmContextState TmGetContextState() {
    return TmGlobals->get<TmContext>().state;
}

TmStatus TmSetContextState(TmContextState state) {
    return Tumbra::Scene::setContextState(state);
}

TmStatus TmUnsetContextState(TmContextState state) {
    return Tumbra::Scene::unsetContextState(state);
}

TmEvaluatorHint TmGetEvaluatorHint() {
    return TmGlobals->get<TmContext>().evaluatorHint;
}

std::uint16_t TmGetEvaluationMode() {
    return TmGlobals->get<TmContext>().evaluationMode;
}

TmMode TmGetMode() {
    return Tumbra::Scene::getMode();
}

TmStatus TmSetMode(TmMode mode) {
    return Tumbra::Scene::setMode(mode);
}

bool TmIsZAxisUp() {
    return Tumbra::isZAxisUp();
}
