#pragma once

#include <cstdint>

#include "core/components/members_dirty.h"

namespace Tumbra::Bindings {

/// The bits of a solver's TmMembersDirty word, as Python's `MembersDirty`.
enum class MembersDirtyFlags : std::uint32_t {
    kNone = TmMembersDirty::kNone,
    kBuffer = TmMembersDirty::kBuffer,
    kUiOutliner = TmMembersDirty::kUiOutliner,
    kUiProperties = TmMembersDirty::kUiProperties,
    kAll = TmMembersDirty::kAll,
};

}  // namespace Tumbra::Bindings
