#include "archetypes/piece/piece.h"

#include "archetypes/common/start_state.h"

namespace Tumbra {

TmStatus TmPiece::compute(ecs::entity, TmProperty* property, Host::Interface*) const {
    return StartState::compute(property, [] { return true; });
}

}  // namespace Tumbra
