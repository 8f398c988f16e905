#include "scene/functions/clip_fn.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/components/note_component.h"
#include "core/context/registry.h"
#include "scene/connections/membership.h"
#include "scene/properties/property.h"
#include "scene/properties/property_block.h"

using Tumbra::ecs::entity;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

namespace {

using Curves = TmClipChannel::Curves;

/// The channel's curves by ascending element index.
std::vector<std::pair<unsigned long, TmCurve*>> inOrder(TmClipChannel& channel) {
    std::vector<std::pair<unsigned long, TmCurve*>> curves;
    for (auto& [index, curve] : channel.curves()) curves.emplace_back(index, &curve);
    std::sort(curves.begin(), curves.end());
    return curves;
}

/// kSuccess when every status is, else kFailure.
TmStatus allSucceeded(std::initializer_list<TmStatus> statuses) {
    return std::all_of(statuses.begin(), statuses.end(),
                       [](TmStatus s) { return s == TmStatus::kSuccess; })
               ? TmStatus::kSuccess
               : TmStatus::kFailure;
}

/// Removes the target's channel when it holds no curve, then the target when
/// that succeeded and it holds no channel.
void pruneChannel(TmClipAnimation& animation, entity target, const std::string& channel) {
    TmClipTarget& entry = animation.at(target);
    if (!entry.getChannels().at(channel).curves().empty()) return;
    if (entry.removeChannel(channel) != TmStatus::kSuccess) return;
    if (entry.getChannels().empty()) (void)animation.removeTarget(target);  // present: kSuccess
}

const TmProperty& staticProperty(entity target, const std::string& name) {
    const TmPropertyBlock* block =
        TmRegistry.valid(target) ? TmRegistry.try_get<TmPropertyBlock>(target) : nullptr;
    const TmProperty* property = block ? block->findProperty(name) : nullptr;
    if (!property) throw std::domain_error(name + " does not exist");
    return *property;
}

/// Element i of a value of n elements read by `element`; "Out of range" past them.
template <typename Element>
double element(int i, int n, Element get) {
    if (i < 0 || i >= n) throw std::out_of_range("Out of range");
    return get(i);
}

/// The clip's entries that a finding operation reads: null where absent.
struct Lookup {
    TmClipAnimation& animation;
    TmClipTarget* target = nullptr;
    TmClipChannel* channel = nullptr;

    Lookup(entity clip, entity targetEntity, const std::string& name)
        : animation(TmRegistry.get<TmClipAnimation>(clip)) {
        const auto t = animation.find(targetEntity);
        if (t == animation.end()) return;
        target = &t->second;
        const auto c = target->getChannels().find(name);
        if (c != target->getChannels().end()) channel = &c->second;
    }
    TmCurve* curve(unsigned long index) const {
        if (!channel) return nullptr;
        const auto found = channel->curves().find(index);
        return found == channel->curves().end() ? nullptr : &found->second;
    }
};

}  // namespace

std::vector<entity> TmClipFn::ls(double t) const {
    std::vector<entity> notes;
    for (const entity note : Tumbra::Scene::findMembers(clip, TmArchetype::kNote, false)) {
        const TmNoteComponent& n = TmRegistry.get<TmNoteComponent>(note);
        const double start = n.start;
        const double end = n.end;
        if (start < t && (start == end || t <= end)) notes.push_back(note);
    }
    return notes;
}

TmClipAnimation& TmClipFn::getTargets() const {
    return TmRegistry.get<TmClipAnimation>(clip);
}

TmClipTarget& TmClipFn::getTarget(entity target) const {
    return getTargets()[target];
}

bool TmClipFn::hasTarget(entity target) const {
    return getTargets().contains(target);
}

bool TmClipFn::hasChannel(entity target, const std::string& channel) const {
    return Lookup(clip, target, channel).channel != nullptr;
}

bool TmClipFn::hasKeyframe(entity target, const std::string& channel, double t,
                           std::optional<unsigned long> index) const {
    const Lookup found(clip, target, channel);
    if (!found.channel) return false;
    if (index) {
        const TmCurve* curve = found.curve(*index);
        return curve && curve->indexAtTime(t) >= 0;
    }
    const Curves& curves = found.channel->curves();
    return std::any_of(curves.begin(), curves.end(),
                       [t](const auto& entry) { return entry.second.indexAtTime(t) >= 0; });
}

TmStatus TmClipFn::setKeyframe(entity target, const std::string& channel, double t, double value,
                               std::optional<unsigned long> index, std::optional<Tangent> tanIn,
                               std::optional<Tangent> tanOut) const {
    TmCurve& curve = getTarget(target).getChannels()[channel].curves()[index.value_or(0)];
    return curve.setKeyframe(t, value, tanIn.value_or(Tangent{}), tanOut.value_or(Tangent{}));
}

TmStatus TmClipFn::setKeyframe(entity target, const std::string& channel, double t,
                               const Vector3d& value, std::optional<Tangent> tanIn,
                               std::optional<Tangent> tanOut) const {
    return allSucceeded({setKeyframe(target, channel, t, value.x, 0ul, tanIn, tanOut),
                         setKeyframe(target, channel, t, value.y, 1ul, tanIn, tanOut),
                         setKeyframe(target, channel, t, value.z, 2ul, tanIn, tanOut)});
}

TmStatus TmClipFn::setKeyframe(entity target, const std::string& channel, double t,
                               const Matrix4d& value, std::optional<Tangent> tanIn,
                               std::optional<Tangent> tanOut) const {
    TmStatus status = TmStatus::kSuccess;
    for (unsigned long i = 0; i < 16; ++i)
        if (setKeyframe(target, channel, t, value[i / 4][i % 4], i, tanIn, tanOut) !=
            TmStatus::kSuccess)
            status = TmStatus::kFailure;
    return status;
}

TmStatus TmClipFn::offset(entity target, const std::string& channel, double delta,
                          std::optional<unsigned long> index) const {
    const Lookup found(clip, target, channel);
    if (!found.channel) return TmStatus::kIgnored;
    if (index) {
        TmCurve* curve = found.curve(*index);
        return curve ? curve->offset(delta) : TmStatus::kIgnored;
    }
    TmStatus status = TmStatus::kSuccess;
    for (auto& [i, curve] : found.channel->curves())
        if (curve.offset(delta) != TmStatus::kSuccess) status = TmStatus::kFailure;
    return status;
}

TmStatus TmClipFn::setInterpolation(entity target, const std::string& channel, int key,
                                    Tangent tanIn, Tangent tanOut) const {
    TmStatus status = TmStatus::kSuccess;
    for (auto& [i, curve] : getTarget(target).getChannels()[channel].curves())
        if (curve.setInterpolation(key, tanIn, tanOut) != TmStatus::kSuccess)
            status = TmStatus::kFailure;
    return status;
}

TmTangentPair TmClipFn::getInterpolation(entity target, const std::string& channel, int key) const {
    Tumbra::CurveEval::Keyframe keyframe;
    for (const auto& [i, curve] : inOrder(getTarget(target).getChannels()[channel]))
        if (curve->keyframeAtIndex(key, keyframe)) return {keyframe.tanIn, keyframe.tanOut};
    return {};
}

int TmClipFn::indexAtTime(entity target, const std::string& channel, double t) const {
    Tumbra::CurveEval::Keyframe keyframe;
    for (const auto& [i, curve] : inOrder(getTarget(target).getChannels()[channel]))
        if (curve->keyframeCount() > 0 && curve->getClosestKeyframe(t, keyframe))
            return keyframe.index;
    return -1;
}

TmStatus TmClipFn::removeKeyframe(entity target, const std::string& channel, double t,
                                  std::optional<unsigned long> index) const {
    if (!index) return removeAllKeyframes(target, channel, t);
    const Lookup found(clip, target, channel);
    TmCurve* curve = found.curve(*index);
    if (!curve) return TmStatus::kIgnored;
    const TmStatus status = curve->removeKeyframe(t);
    if (curve->keyframeCount() == 0 && found.channel->removeCurve(*index) == TmStatus::kSuccess)
        pruneChannel(found.animation, target, channel);
    return status;
}

TmStatus TmClipFn::removeAllKeyframes(entity target, const std::string& channel, double t) const {
    const Lookup found(clip, target, channel);
    if (!found.channel) return TmStatus::kIgnored;
    TmStatus status = TmStatus::kSuccess;
    Curves& curves = found.channel->curves();
    for (auto& [i, curve] : curves)
        if (curve.removeKeyframe(t) != TmStatus::kSuccess) status = TmStatus::kFailure;
    std::erase_if(curves, [](const auto& entry) { return entry.second.keyframeCount() == 0; });
    pruneChannel(found.animation, target, channel);
    return status;
}

double TmClipFn::evaluate(entity target, const std::string& channel, double t, int index) const {
    const Lookup found(clip, target, channel);
    if (const TmCurve* curve = index >= 0 ? found.curve(index) : nullptr) return curve->evaluate(t);
    return _getStaticScalar(target, channel, index);
}

Vector3d TmClipFn::evaluateVector(entity target, const std::string& channel, double t) const {
    const Lookup found(clip, target, channel);
    return found.channel ? found.channel->evaluateVector(t) : _getStaticVector(target, channel);
}

Matrix4d TmClipFn::evaluateMatrix(entity target, const std::string& channel, double t) const {
    const Lookup found(clip, target, channel);
    return found.channel ? found.channel->evaluateMatrix(t) : getStaticMatrix(target, channel);
}

double TmClipFn::_getStaticScalar(entity target, const std::string& name, int i) {
    const TmProperty& property = staticProperty(target, name);
    const TmPropertyBlock& block = TmRegistry.get<TmPropertyBlock>(target);
    switch (property.getType()) {
    case TmPropertyType::kBoolean:
        return element(i, 1, [&](int) { return block.getBoolean(name) ? 1.0 : 0.0; });
    case TmPropertyType::kInteger:
        return element(i, 1, [&](int) { return double(block.getInteger(name)); });
    case TmPropertyType::kEnum:
        return element(i, 1, [&](int) { return double(block.getEnum(name)); });
    case TmPropertyType::kScalar:
        return element(i, 1, [&](int) { return block.getScalar(name); });
    case TmPropertyType::kLinear:
        return element(i, 1, [&](int) { return block.getLinear(name); });
    case TmPropertyType::kAngular:
        return element(i, 1, [&](int) { return block.getAngular(name).value(); });
    case TmPropertyType::kTime:
        return element(i, 1, [&](int) { return block.getTime(name); });
    case TmPropertyType::kScalar3:
    case TmPropertyType::kLinear3:
    case TmPropertyType::kAngular3:
        return element(i, 3, [&](int k) { return _getStaticVector(target, name)[k]; });
    case TmPropertyType::kColor:
        return element(i, 4, [&](int k) {
            const TmColor c = block.getColor(name);
            const float rgba[] = {c.r, c.g, c.b, c.a};
            return double(rgba[k]);
        });
    case TmPropertyType::kMatrix4:
        return element(i, 16, [&](int k) { return block.getMatrix(name)[k / 4][k % 4]; });
    case TmPropertyType::kString:
    case TmPropertyType::kMesh:
    case TmPropertyType::kField:
    case TmPropertyType::kEntity:
        throw std::domain_error(name + " not animatable");
    default:
        throw std::domain_error(name + " was unexpected, this is a bug");
    }
}

Vector3d TmClipFn::_getStaticVector(entity target, const std::string& name) {
    const TmProperty& property = staticProperty(target, name);
    const TmPropertyBlock& block = TmRegistry.get<TmPropertyBlock>(target);
    switch (property.getType()) {
    case TmPropertyType::kScalar3:
        return block.getScalar3(name);
    case TmPropertyType::kLinear3:
        return block.getLinear3(name);
    case TmPropertyType::kAngular3: {
        const TmEulerRotation r = block.getAngular3(name);
        return {r.x, r.y, r.z};
    }
    default:
        throw std::domain_error(name + " not a vector property");
    }
}

Matrix4d TmClipFn::getStaticMatrix(entity target, const std::string& name) {
    const TmPropertyBlock* block =
        TmRegistry.valid(target) ? TmRegistry.try_get<TmPropertyBlock>(target) : nullptr;
    if (!block) throw std::domain_error(name + " does not exist");
    return block->getMatrix(name);
}
