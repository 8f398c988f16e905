#pragma once

#include <pybind11/pybind11.h>

#include "core/components/track_component.h"
#include "core/context/application_state.h"
#include "core/context/library_context.h"
#include "core/context/linear_unit.h"
#include "core/context/live_manipulator.h"
#include "core/context/manipulator_state.h"
#include "core/context/render_state.h"
#include "core/context/selection_state.h"
#include "core/context/symmetry_settings.h"
#include "core/context/texture_atlas.h"
#include "core/context/ui_invalidation.h"
#include "core/context/ui_state.h"

// The classes of `tumbrac.components`, made in their fixed order before their
// members are added. None has a constructor: scripts get the engine's own
// objects from `tumbrac.registry.ctx`.

namespace Tumbra::Bindings::components {

struct ComponentClasses {
    pybind11::class_<TmUiInvalidation> uiInvalidation;
    pybind11::class_<TmSymmetry> symmetry;
    pybind11::class_<TmLinearUnit> linearUnit;
    pybind11::class_<TmManipulator> manipulator;
    pybind11::class_<TmManipulator::Display> manipulatorDisplay;
    pybind11::class_<TmLiveManipulator> liveManipulator;
    pybind11::class_<TmRenderStateComponent> renderState;
    pybind11::class_<TmSelection> selection;
    pybind11::class_<TmContext> context;
    pybind11::class_<TmApplicationStateComponent> applicationState;
    pybind11::class_<TmUIState> uiState;
    pybind11::class_<_TmTextures> textures;
    pybind11::class_<_TmTextureAtlas> textureAtlas;
    pybind11::class_<TmTrackComponent> track;
};

/// The members of the classes, by the concept they belong to.
void defineSettings(ComponentClasses& classes);
void defineLiveManipulator(pybind11::class_<TmLiveManipulator>& cls);
void defineRenderState(pybind11::class_<TmRenderStateComponent>& cls);
void defineApplicationState(pybind11::class_<TmApplicationStateComponent>& cls);
void defineTrack(pybind11::class_<TmTrackComponent>& cls);

}  // namespace Tumbra::Bindings::components
