#pragma once

#include <cstdint>

/// How an entity takes part in the selection.
enum class TmSelectionState : std::uint16_t {
    kUnselected = 0,
    kLead = 1,         ///< the lead entity
    kActive = 2,       ///< selected
    kActiveChild = 3,  ///< an ancestor of a selected entity
};
