#include "core/api/context.h"

#include "core/context/context_state.h"
#include "core/context/initialised.h"
#include "core/context/registry.h"
#include "core/context/up_axis.h"

TmContextState TmGetContextState() {
    return Tumbra::Context::require<TmContext>(__func__).state;
}

TmStatus TmSetContextState(TmContextState state) {
    (void)Tumbra::Context::require<TmContext>(__func__);
    return Tumbra::Scene::setContextState(state);
}

TmStatus TmUnsetContextState(TmContextState state) {
    (void)Tumbra::Context::require<TmContext>(__func__);
    return Tumbra::Scene::unsetContextState(state);
}

TmEvaluatorHint TmGetEvaluatorHint() {
    return Tumbra::Context::require<TmContext>(__func__).evaluatorHint;
}

std::uint16_t TmGetEvaluationMode() {
    return Tumbra::Context::require<TmContext>(__func__).evaluationMode;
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
