#include "python/python_host_state.h"

#include "core/util/lazy_owner.h"

namespace Tumbra::PythonSystem {

namespace {

LazyOwner<HostState> gState;

}  // namespace

HostState& hostState() {
    return gState.get();
}

void releaseHostState() {
    gState.release();
}

}  // namespace Tumbra::PythonSystem
