#include "core/context/up_axis.h"

#include "core/context/registry.h"

namespace Tumbra {

bool isZAxisUp() {
    return TmGlobals->get<TmUpAxisIndex>().indices[2] == 1;
}

}  // namespace Tumbra
