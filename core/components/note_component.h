#pragma once

#include <cstdint>

#include "core/components/field_table.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/euler_rotation.h"

/// A note of a simulation clip: the frames it sounds between and what it
/// tells its instrument. Written by the note's compute only.
struct TmNoteComponent {
    Tumbra::ecs::entity parent{Tumbra::ecs::null};
    Tumbra::ecs::entity child{Tumbra::ecs::null};
    std::int32_t start = 0;  ///< frame, clip-local
    std::int32_t end = 0;    ///< frame, clip-local; equal to start: sounds from start on
    Tumbra::Math::Matrix4d childFrame{1.0};
    Tumbra::Math::Matrix4d parentFrame{1.0};
    Tumbra::Math::Matrix4d restFrame{1.0};
    double pressure = 0.0;                       ///< 0 to 1
    double velocity = 0.0;                       ///< 0 to 1
    Tumbra::Math::Vector3d linearPosition{0.0};  ///< scene units
    TmEulerRotation angularPosition;             ///< rad
};

/// Written by the note's compute only.
template <>
struct TmFieldTable<TmNoteComponent> {
    using C = TmNoteComponent;
    static constexpr std::tuple kFields{
        TmComponentField("parent", &C::parent).readOnly(),
        TmComponentField("child", &C::child).readOnly(),
        TmComponentField("start", &C::start).inUnit("frames").readOnly(),
        TmComponentField("end", &C::end).inUnit("frames").readOnly(),
        TmComponentField("childFrame", &C::childFrame).readOnly(),
        TmComponentField("parentFrame", &C::parentFrame).readOnly(),
        TmComponentField("restFrame", &C::restFrame).readOnly(),
        TmComponentField("pressure", &C::pressure).between(0, 1).readOnly(),
        TmComponentField("velocity", &C::velocity).between(0, 1).readOnly(),
        TmComponentField("linearPosition", &C::linearPosition).inUnit("scene units").readOnly(),
        TmComponentField("angularPosition", &C::angularPosition).inUnit("rad").readOnly(),
    };
};
