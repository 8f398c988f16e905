#include "render/backend/backend_state.h"

#include "core/util/lazy_owner.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

LazyOwner<BackendState> gState;

}  // namespace

BackendState& backendState() {
    return gState.get();
}

void releaseBackendState() {
    gState.release();
}

}  // namespace Tumbra::Renderer3D::Backend
