#pragma once

// The type casters of the bindings. Every binding file includes this header
// before it converts any engine type, so that each type converts the same way
// in every file: the engine enumerations through their Python enumeration
// classes, entities through `Entity`, the containers of `tumbrac` as bound
// classes (opaque: never converted to lists), other vectors of entities as
// plain lists. A clip's targets, a target and its channels convert by value
// through the classes of their Held forms (views of the engine's are made
// as Held views, never by reference).

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "archetypes/instrument/instrument_base.h"
#include "core/components/geometry_description_component.h"
#include "core/components/motion.h"
#include "core/components/note_events.h"
#include "core/components/track_component.h"
#include "core/components/viewport_component.h"
#include "core/context/library_context.h"
#include "core/context/render_state.h"
#include "core/context/symmetry_settings.h"
#include "core/context/ui_invalidation.h"
#include "core/math/types.h"
#include "core/shared/color.h"
#include "core/shared/enums.h"
#include "core/shared/force_mode.h"
#include "python/bindings/entity_caster.h"
#include "python/bindings/enum_class.h"
#include "python/bindings/types/held.h"
#include "python/bindings/types/members_dirty_flags.h"
#include "scene/animation/clip_animation.h"
#include "scene/archetype/archetype_base.h"
#include "scene/curve_eval/keyframe.h"
#include "scene/entities/defaults.h"
#include "scene/properties/property.h"
#include "scene/selection/selection_state.h"
#include "simulation/functions/physics_joint_fn.h"

namespace pybind11::detail {

/// Angles in radians reach Python as plain floats.
template <>
struct type_caster<Tumbra::Math::Radd> {
    PYBIND11_TYPE_CASTER(Tumbra::Math::Radd, const_name("float"));

    bool load(handle source, bool convert) {
        make_caster<double> number;
        if (!number.load(source, convert)) return false;
        value = Tumbra::Math::Radd(cast_op<double>(number));
        return true;
    }

    static handle cast(Tumbra::Math::Radd angle, return_value_policy, handle) {
        return PyFloat_FromDouble(angle.value());
    }
};

}  // namespace pybind11::detail

TUMBRA_ENUM_CASTER(TmNoteEventType)
TUMBRA_ENUM_CASTER(Tumbra::CurveEval::TangentType)
TUMBRA_ENUM_CASTER(TmContextState)
TUMBRA_ENUM_CASTER(TmEvaluatorHint)
TUMBRA_ENUM_CASTER(Tumbra::Bindings::MembersDirtyFlags)
TUMBRA_ENUM_CASTER(TmLightingModel)
TUMBRA_ENUM_CASTER(TmRenderLayer)
TUMBRA_ENUM_CASTER(TmForceMode)
TUMBRA_ENUM_CASTER(TmBufferType)
TUMBRA_ENUM_CASTER(TmSampleState)
TUMBRA_ENUM_CASTER(TmGraphType)
TUMBRA_ENUM_CASTER(TmStatus)
TUMBRA_ENUM_CASTER(TmAxis)
TUMBRA_ENUM_CASTER(TmDefault)
TUMBRA_ENUM_CASTER(TmBehaviour)
TUMBRA_ENUM_CASTER(TmArchetype)
TUMBRA_ENUM_CASTER(TmGeometryType)
TUMBRA_ENUM_CASTER(TmPropertyType)
TUMBRA_ENUM_CASTER(TmMode)
TUMBRA_ENUM_CASTER(TmSymmetryAxis)
TUMBRA_ENUM_CASTER(TmRenderEnvironment)
TUMBRA_ENUM_CASTER(TmSelectionState)
TUMBRA_ENUM_CASTER(TmLoggingLevel)
TUMBRA_ENUM_CASTER(TmLoggingName)
TUMBRA_ENUM_CASTER(TmUiChange)
TUMBRA_ENUM_CASTER(TmRenderStateComponent::DrawAPI)
TUMBRA_ENUM_CASTER(TmTrackComponent::LoopMode)
TUMBRA_ENUM_CASTER(TmTrackComponent::Interpolation)
TUMBRA_ENUM_CASTER(TmPhysicsDrive::Enum)

namespace Tumbra::Bindings {

using ClipTargets = std::unordered_map<ecs::entity, TmClipTarget>;
using ClipChannels = TmClipTarget::Channels;
using Curves = TmClipChannel::Curves;
using Keyframes = std::vector<CurveEval::Keyframe>;
using ArchetypeBases = std::vector<const TmArchetypeBase*>;
using InstrumentBases = std::vector<const TmInstrumentBase*>;
using Vectors = std::vector<Math::Vector3d>;
using Paths = std::vector<std::filesystem::path>;
using Integers = std::vector<std::int32_t>;
using Colors = std::vector<TmColor>;
using Uints = std::vector<std::uint32_t>;
using Indices = std::vector<std::uint64_t>;
using Enums = std::vector<std::int16_t>;
using Properties = std::vector<TmProperty*>;
using Strings = std::vector<std::string>;
using Planes = std::vector<Math::Vector4d>;
using Edges = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
using ClipEvents = std::vector<TmClipEvent>;
using Bools = std::vector<bool>;

}  // namespace Tumbra::Bindings

TUMBRA_HELD_CASTER(Tumbra::Bindings::ClipTargets, "ClipTargets")
TUMBRA_HELD_CASTER(Tumbra::Bindings::ClipChannels, "ClipChannels")
TUMBRA_HELD_CASTER(TmClipTarget, "ClipTarget")
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Curves)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Keyframes)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::ArchetypeBases)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::InstrumentBases)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Vectors)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Paths)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Integers)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Colors)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Uints)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Indices)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Enums)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Properties)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Strings)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Planes)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Edges)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::ClipEvents)
PYBIND11_MAKE_OPAQUE(Tumbra::Bindings::Bools)
