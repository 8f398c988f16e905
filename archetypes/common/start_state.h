#pragma once

#include "core/shared/enums.h"
#include "scene/properties/property.h"
#include "scene/properties/property_values.h"

// The computes that answer only "startState": run the work, store 0 in the
// property without an event, answer kSuccess.
namespace Tumbra::StartState {

/// Whether the property is an entity's "startState".
inline bool is(const TmProperty* property) {
    return property->getName() == "startState";
}

/// Stores 0 in the integer "startState" without an event; kSuccess.
inline TmStatus finish(TmProperty* property) {
    static_cast<TmIntegerProperty*>(property)->setValue(0);
    return TmStatus::kSuccess;
}

/// kIgnored, running nothing, for any property but "startState". Otherwise
/// runs `work()`: when it answers true, 0 is stored in the property; kSuccess
/// either way (false leaves the property as it was).
template <typename Work>
TmStatus compute(TmProperty* property, Work work) {
    if (!is(property)) return TmStatus::kIgnored;
    if (!work()) return TmStatus::kSuccess;
    return finish(property);
}

}  // namespace Tumbra::StartState
