#include "render/drawables/trail_drawables.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "core/shared/archetype_component.h"
#include "render/backend/immediate/immediate.h"
#include "render/util2d/px.h"
#include "scene/animation/clip_animation.h"
#include "scene/connections/membership.h"
#include "scene/frames/frames.h"
#include "scene/functions/clip_fn.h"
#include "scene/functions/track_fn.h"
#include "scene/properties/property_block.h"
#include "scene/transforms/buffer_matrices.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr float kDim = 0.4f;

std::int64_t integerOf(ecs::entity entity, const std::string& name) {
    const auto* block = TmRegistry.try_get<TmPropertyBlock>(entity);
    return block ? block->getInteger(name, 0) : 0;
}

TmColor colorOf(ecs::entity entity) {
    const auto* block = TmRegistry.try_get<TmPropertyBlock>(entity);
    return block ? block->getColor("color", TmColor{0.5f, 0.5f, 0.5f, 1.0f})
                 : TmColor{0.5f, 0.5f, 0.5f, 1.0f};
}

/// Frames played since `start`; 0 before it.
std::uint64_t playedSince(std::int64_t frame, std::int64_t start) {
    return std::uint64_t(std::max<std::int64_t>(frame - start, 0));
}

TmStatus noteTrail(const TmClipFn& clip, ecs::entity note, ecs::entity solver,
                   const TmColor& color) {
    if (!clip.hasChannel(note, "linearPosition")) return TmStatus::kIgnored;
    const std::int64_t first = integerOf(clip.clip, "start") + integerOf(note, "start");
    const std::int64_t end = integerOf(clip.clip, "start") + integerOf(note, "end");
    if (end - first < 2) return TmStatus::kIgnored;
    const auto* block = TmRegistry.try_get<TmPropertyBlock>(note);
    const Math::Matrix4d childFrame =
        block ? block->getMatrix("childFrame", Math::Matrix4d(1.0)) : Math::Matrix4d(1.0);
    const Math::Vector3d offset =
        Math::transformPoint(Scene::restMatrix(note, solver), Math::translation(childFrame));
    const Math::Matrix4d world = Scene::restMatrix(solver, solver);
    std::vector<Math::Vector3d> points;
    for (std::int64_t i = first; i < end; ++i)
        points.push_back(Math::transformPoint(
            world, clip.evaluateVector(note, "linearPosition", double(i)) + offset));
    _drawTrail(points, playedSince(std::int64_t(Scene::getCurrentIndex(solver)), first), color);
    return TmStatus::kSuccess;
}

TmStatus markerTrail(const TmClipFn& clip, ecs::entity marker, ecs::entity solver,
                     const TmColor& color) {
    if (!clip.hasChannel(marker, "inputMatrix")) return TmStatus::kIgnored;
    const std::int64_t first = integerOf(clip.clip, "start");
    const std::int64_t end = integerOf(clip.clip, "end");
    if (end - first < 2) return TmStatus::kIgnored;
    const Math::Matrix4d world = Scene::restMatrix(solver, solver);
    std::vector<Math::Vector3d> points;
    for (std::int64_t i = first; i < end; ++i)
        points.push_back(Math::transformPoint(
            world, Math::translation(clip.evaluateMatrix(marker, "inputMatrix", double(i)))));
    Host::Interface* host = Host::getInterface();
    _drawTrail(points, host ? playedSince(host->getAbsoluteFrame(), first) : 0, color);
    return TmStatus::kSuccess;
}

/// Calls `visit(clip)` for each clip of the solver's active track that
/// plays at the solver's current frame.
template <typename Visit>
void forEachPlayingClip(ecs::entity solver, Visit visit) {
    const auto* block = TmRegistry.try_get<TmPropertyBlock>(solver);
    const ecs::entity track = block ? block->getEntity("activeTrack", ecs::null) : ecs::null;
    if (track == ecs::null || !TmRegistry.valid(track)) return;
    const double frame = Scene::getCurrentFrame(solver);
    for (ecs::entity clip : TmTrackFn(track).ls(frame))
        if (TmRegistry.all_of<TmClipAnimation>(clip)) visit(clip, frame);
}

}  // namespace

TmStatus addAnimationTrail(ecs::entity clip, ecs::entity subject, ecs::entity solver,
                           const TmColor& color) {
    if (!TmRegistry.valid(clip) || !TmRegistry.all_of<TmClipAnimation>(clip))
        return TmStatus::kIgnored;
    if (subject == TmArchetype::kNote) return noteTrail(TmClipFn(clip), subject, solver, color);
    if (subject == TmArchetype::kMarker) return markerTrail(TmClipFn(clip), subject, solver, color);
    return TmStatus::kIgnored;
}

void submitNoteAnimTrails(ecs::entity solver) {
    forEachPlayingClip(solver, [solver](ecs::entity clip, double frame) {
        for (ecs::entity note : TmClipFn(clip).ls(frame))
            (void)addAnimationTrail(clip, note, solver, colorOf(note));
    });
}

void submitMarkerAnimTrails(ecs::entity solver) {
    forEachPlayingClip(solver, [solver](ecs::entity clip, double) {
        for (ecs::entity marker : Scene::findMembers(solver, TmArchetype::kMarker, false))
            (void)addAnimationTrail(clip, marker, solver, colorOf(marker));
    });
}

void _drawTrail(const std::vector<Math::Vector3d>& points, std::uint64_t current,
                const TmColor& color) {
    const float widest = Util2D::px(4.0);
    const TmColor dim = color * kDim;
    Immediate::setLayer(TmRenderLayer::kFront);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const bool played = i < current;
        Immediate::setColor(played ? color : dim);
        Immediate::setLineThickness(played ? std::max(1.0f, widest * float(i) / float(current))
                                           : 1.0f);
        Immediate::Line(points[i], points[i + 1]);
    }
    Immediate::setLayer(TmRenderLayer::kInside);
}

}  // namespace Tumbra::Renderer3D
