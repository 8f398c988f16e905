#include "core/main/singletons.h"

#include "core/context/application_selection.h"
#include "core/context/application_state.h"
#include "core/context/feature_flags.h"
#include "core/context/library_context.h"
#include "core/context/linear_unit.h"
#include "core/context/live_manipulator.h"
#include "core/context/main_thread.h"
#include "core/context/manipulator_state.h"
#include "core/context/notifications.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/context/selection_state.h"
#include "core/context/solver_settings_reader.h"
#include "core/context/symmetry_settings.h"
#include "core/context/telemetry.h"
#include "core/context/texture_atlas.h"
#include "core/context/ui_invalidation.h"
#include "core/context/ui_state.h"
#include "core/context/up_axis.h"
#include "core/context/viewport_picture.h"
#include "core/ecs/dispatcher.h"
#include "core/options/option_cache.h"
#include "core/resources/resource_group.h"
#include "scene/connections/member_lists.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"

namespace Tumbra::Context {

void createSingletons() {
    TmGlobals->emplace<TmContext>();
    TmGlobals->emplace<ecs::dispatcher>();
    TmGlobals->emplace<ResourceGroup>();
    TmGlobals->emplace<TmRenderStateComponent>();
    TmGlobals->emplace<TmUIState>();
    TmGlobals->emplace<TmApplicationSelection>();
    TmGlobals->emplace<TmApplicationStateComponent>();
    TmGlobals->emplace<TmUpAxisIndex>();
    TmGlobals->emplace<TmTelemetry>();
    TmGlobals->emplace<TmSelection>();
    TmGlobals->emplace<TmNotifications>();
    TmGlobals->emplace<TmManipulator>();
    TmGlobals->emplace<TmSymmetry>();
    TmGlobals->emplace<TmLiveManipulator>();
    TmGlobals->emplace<TmLinearUnit>();
    TmGlobals->emplace<TmFeatureFlags>();
    TmGlobals->emplace<TmOptionCache>();
    TmGlobals->emplace<TmUiInvalidation>();
    TmGlobals->emplace<TmMainThread>();
    TmGlobals->emplace<TmViewportPicture>();
    TmGlobals->emplace<TmSolverSettingsReader>();
    TmGlobals->emplace<TmSceneGraph>();
    TmGlobals->emplace<TmDependencyGraph>();
    TmGlobals->emplace<TmMemberLists>();
    TmGlobals->emplace<_TmTextureAtlas>();
    TmGlobals->emplace<_TmTextures>();
}

}  // namespace Tumbra::Context
