#include "interface/plot/plot2d.h"

#include <imgui.h>

#include <algorithm>
#include <stdexcept>

#include "core/buffers/buffer_component.h"
#include "core/context/registry.h"
#include "core/context/selection_state.h"
#include "core/shared/archetype_component.h"
#include "interface/plot/line_plot.h"
#include "interface/plot/rolling_buffer.h"
#include "scene/connections/member_caches.h"

namespace Tumbra::Plot2D {

namespace {

/// The animation buffer of the lead marker's solver; null for a lead that is
/// not a marker or has no solver with one.
const TmAnimationBufferComponent* leadMarkerBuffer(ecs::entity lead) {
    if (!TmRegistry.valid(lead) || !Archetypes::isarchetype(lead, TmArchetype::kMarker))
        return nullptr;
    const auto* scene = TmRegistry.try_get<TmSceneComponent>(lead);
    if (!scene || !TmRegistry.valid(scene->entity)) return nullptr;
    return TmRegistry.try_get<TmAnimationBufferComponent>(scene->entity);
}

/// How far the marker moved into the sample.
float velocityIn(const TmAnimationSample& sample, ecs::entity marker) {
    const auto found = sample.transforms.find(marker);
    if (found == sample.transforms.end())
        throw std::out_of_range("unordered_map::at: key not found");
    const TmTransformComponent& transform = found->second;
    return float(Math::length(Math::Vector3d(transform.matrix[3]) -
                              Math::Vector3d(transform.previousMatrix[3])));
}

}  // namespace

void plot() {
    const TmSelection selection = TmGlobals->get<TmSelection>();
    const TmAnimationBufferComponent* buffer = leadMarkerBuffer(selection.lead);
    if (!buffer) return;
    const float k = float(buffer->size());
    RollingBuffer velocity;
    RollingBuffer acceleration;
    velocity.span = acceleration.span = k;
    float previous = 0.0f;
    float largest = 0.0f;
    for (std::size_t n = 0; n < buffer->samples.size(); ++n) {
        const float v = velocityIn(buffer->samples[n], selection.lead);
        velocity.addPoint(float(n), v);
        acceleration.addPoint(float(n), v - previous);
        previous = v;
        largest = std::max(largest, v);
    }
    PlotLimits limits{0.0f, k, 0.0f, largest};
    keepYLimitsOnce("##Rolling", limits);
    const LineSeries series[] = {
        {"Velocity", {velocity.data.begin(), velocity.data.end()}},
        {"Acceleration", {acceleration.data.begin(), acceleration.data.end()}}};
    (void)linePlot("##Rolling", ImVec2(600, 150), limits, series);
}

}  // namespace Tumbra::Plot2D
