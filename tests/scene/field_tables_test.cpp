#include <gtest/gtest.h>

#include "scene/animation/clip_animation.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/member_caches.h"
#include "scene/entities/entity_flags.h"
#include "scene/states/tags.h"
#include "tests/core/components/field_table_suite.h"

namespace {

using namespace Tumbra;

// Every component of the scene layer; a new one goes here.
using SceneComponents =
    ::testing::Types<TmEnabledComponent, TmUIEnabledComponent, TmRemovedComponent, TmImportId,
                     TmEvaluationComponent, TmSceneComponent, TmGroupComponent,
                     TmCharacterComponent, TmTrackMembershipComponent, TmClipMembershipComponent,
                     TmMembersChangedComponent, TmIsTransientComponent, ScenegraphIsInitialised,
                     TmDestroyComponent, TmIsDefaultComponent, TmIsInternalComponent,
                     TmClipAnimation>;
INSTANTIATE_TYPED_TEST_SUITE_P(Scene, ComponentFieldTable, SceneComponents);

}  // namespace
