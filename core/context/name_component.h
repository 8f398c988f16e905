#pragma once

#include <string>

#include "core/components/field_table.h"

/// An entity's name, with its path and its shortest unique path.
struct TmNameComponent {
    std::string value;
    std::string path;
    std::string shortestPath;
};

/// The paths follow from the name and the scene graph.
template <>
struct TmFieldTable<TmNameComponent> {
    using C = TmNameComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
        TmComponentField("path", &C::path).readOnly(),
        TmComponentField("shortestPath", &C::shortestPath).readOnly(),
    };
};
