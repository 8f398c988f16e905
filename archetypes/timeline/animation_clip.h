#pragma once

#include "core/components/children_component.h"
#include "core/components/clip_component.h"
#include "core/components/color_component.h"
#include "core/components/export_component.h"
#include "core/components/parent_component.h"
#include "core/components/root_component.h"
#include "scene/animation/clip_animation.h"
#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A clip of keyframed animation on an animation track. Its frame range is
/// read from the properties by the track and clip function sets.
class TmAnimationClip final
    : public TmArchetypeOf<TmArchetype::kAnimationClip, TmParentComponent, TmChildrenComponent,
                           TmRootComponent, TmClipComponent, TmSceneComponent,
                           TmTrackMembershipComponent, TmColorComponent, TmExportComponent,
                           TmClipAnimation> {
public:
    /// For "startState": pulls the members, then, when the clip is enabled in
    /// the interface, reads its colour and stores 0 (a disabled clip writes
    /// nothing); kSuccess. kIgnored for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
