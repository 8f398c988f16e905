#pragma once

#include "core/components/field_table.h"

namespace Tumbra {

/// Tag of an entity that receives TmPreExportEvent before a document is written.
struct TmExportMessageComponent {};

}  // namespace Tumbra

template <>
struct TmFieldTable<Tumbra::TmExportMessageComponent> {
    static constexpr std::tuple<> kFields{};
};
