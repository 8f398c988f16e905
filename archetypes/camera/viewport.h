#pragma once

#include "core/components/camera_component.h"
#include "core/components/color_component.h"
#include "core/components/viewport_component.h"
#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A viewport: a drawing area with its settings, drawn through the camera
/// connected into its "cameraState".
class TmViewport final : public TmArchetypeOf<TmArchetype::kViewport, TmSceneComponent,
                                              TmColorComponent, TmViewportComponent> {
public:
    /// For "startState": the settings from the properties and the projection
    /// from the camera's TmCameraComponent; stores 0 in it, kSuccess.
    /// kIgnored for any other property. A "camera" that is no live entity
    /// keeps the previous projection; so, with a warning on the default
    /// logger, do a live entity without a camera component and a camera
    /// whose lens or zoom gives a projection that is not finite, and, without
    /// one, an orthographic camera the renderer has not eased yet (zoom 0).
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
    /// A camera connected into "cameraState" becomes the stored "camera",
    /// without an event and marking nothing dirty; any other source is
    /// refused with the warning "{}.cameraState connected by unsupported
    /// entity: {}". Other properties: nothing.
    void onPropertyConnected(TmPropertyConnectedEvent event) const override;

    /// The projection of the viewport's size through the camera's lens as it
    /// stands: orthographic with the camera's current zoom, else the
    /// perspective of its horizontal field of view with aspect
    /// width / max(height, 1).
    static Math::Matrix4d projection(const TmCameraComponent& camera, std::int32_t width,
                                     std::int32_t height);
};

}  // namespace Tumbra
