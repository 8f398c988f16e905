#pragma once

#include <string>

#include "core/components/field_table.h"
#include "core/ecs/entity.h"
#include "core/shared/enums.h"

/// State of the viewport manipulator. The current interaction mode is `mode`
/// while `active` is set, else kPlaybackMode.
struct TmManipulator {
    struct Display {
        bool options = true;
        bool help = true;

        bool operator==(const Display&) const = default;
    };

    bool active = true;
    Tumbra::ecs::entity solverEntity{Tumbra::ecs::null};
    bool wantCaptureMouse = false;
    Tumbra::ecs::entity hovered{Tumbra::ecs::null};
    bool isDragging = false;
    Display display;
    TmMode mode = TmMode::kPlaybackMode;
    std::string text;  ///< the key hint's text ("Press " + text), set by the scripts
};

template <>
struct TmFieldTable<TmManipulator::Display> {
    using C = TmManipulator::Display;
    static constexpr std::tuple kFields{
        TmComponentField("options", &C::options),
        TmComponentField("help", &C::help),
    };
};

/// Scripts switch it on and off and set what it displays.
template <>
struct TmFieldTable<TmManipulator> {
    using C = TmManipulator;
    static constexpr std::tuple kFields{
        TmComponentField("active", &C::active),
        TmComponentField("solverEntity", &C::solverEntity).readOnly(),
        TmComponentField("wantCaptureMouse", &C::wantCaptureMouse).readOnly(),
        TmComponentField("hovered", &C::hovered).readOnly(),
        TmComponentField("isDragging", &C::isDragging).readOnly(),
        TmComponentField("display", &C::display),
        TmComponentField("mode", &C::mode).readOnly(),
        TmComponentField("text", &C::text),
    };
};
