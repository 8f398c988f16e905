#include "core/context/initialised.h"

#include <stdexcept>
#include <string>

#include "core/context/library_context.h"
#include "core/context/registry.h"

namespace Tumbra::Context {

bool initialised() {
    const TmContext* context = TmGlobals->find<TmContext>();
    return context != nullptr && !any(context->state & TmContextState::kExiting);
}

void refuseUninitialised(const char* call) {
    throw std::logic_error(std::string(call) +
                           ": the library is not initialised (before TmInit or after TmDestroy)");
}

void requireInitialised(const char* call) {
    if (!initialised()) refuseUninitialised(call);
}

}  // namespace Tumbra::Context
