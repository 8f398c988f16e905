#include "core/options/option_cache.h"

#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

template <typename T>
struct KeyField {
    std::string_view key;
    T TmOptionCache::*field;
};

constexpr KeyField<bool> kBooleanKeys[] = {
    {"backgroundBlurUsesMipmaps", &TmOptionCache::backgroundBlurUsesMipmaps},
    {"blendMapCapWithMarkerColor", &TmOptionCache::blendMapCapWithMarkerColor},
    {"collapseSimulationTimeline", &TmOptionCache::collapseSimulationTimeline},
    {"denoiseImage", &TmOptionCache::denoiseImage},
    {"displayDefaultTrack", &TmOptionCache::displayDefaultTrack},
    {"drawAnimation", &TmOptionCache::drawAnimation},
    {"drawAnimationOutline", &TmOptionCache::drawAnimationOutline},
    {"drawAnimationShaded", &TmOptionCache::drawAnimationShaded},
    {"drawBackground", &TmOptionCache::drawBackground},
    {"drawCenterOfMasses", &TmOptionCache::drawCenterOfMasses},
    {"drawCharacterCenterOfMass", &TmOptionCache::drawCharacterCenterOfMass},
    {"drawConstraintForces", &TmOptionCache::drawConstraintForces},
    {"drawConstraints", &TmOptionCache::drawConstraints},
    {"drawContacts", &TmOptionCache::drawContacts},
    {"drawEndEffectors", &TmOptionCache::drawEndEffectors},
    {"drawGrid", &TmOptionCache::drawGrid},
    {"drawMarkers", &TmOptionCache::drawMarkers},
    {"drawMotionBlur", &TmOptionCache::drawMotionBlur},
    {"drawShapes", &TmOptionCache::drawShapes},
    {"drawTrajectories", &TmOptionCache::drawTrajectories},
    {"drawVelocities", &TmOptionCache::drawVelocities},
    {"manipulatorDisplayHelp", &TmOptionCache::manipulatorDisplayHelp},
    {"manipulatorDisplayOptions", &TmOptionCache::manipulatorDisplayOptions},
    {"manipulatorSymmetry", &TmOptionCache::manipulatorSymmetry},
    {"markersAssignAlwaysInvokeDialog", &TmOptionCache::markersAssignAlwaysInvokeDialog},
    {"markersAutoLimit", &TmOptionCache::markersAutoLimit},
    {"markersAutoSceneScale", &TmOptionCache::markersAutoSceneScale},
    {"markersCreateGround", &TmOptionCache::markersCreateGround},
    {"markersPreventIdentical", &TmOptionCache::markersPreventIdentical},
    {"markersRecordAlwaysInvokeDialog", &TmOptionCache::markersRecordAlwaysInvokeDialog},
    {"markersRecordAutoCache", &TmOptionCache::markersRecordAutoCache},
    {"markersRecordInitialKey", &TmOptionCache::markersRecordInitialKey},
    {"markersRecordKinematic", &TmOptionCache::markersRecordKinematic},
    {"markersRecordToLayer", &TmOptionCache::markersRecordToLayer},
    {"markersRecordUpdateViewport", &TmOptionCache::markersRecordUpdateViewport},
    {"markersRecordUseSelection", &TmOptionCache::markersRecordUseSelection},
    {"markersRefit", &TmOptionCache::markersRefit},
    {"replaceMeshMaintainHistory", &TmOptionCache::replaceMeshMaintainHistory},
    {"replaceMeshMaintainOffset", &TmOptionCache::replaceMeshMaintainOffset},
    {"showAnimationTimeline", &TmOptionCache::showAnimationTimeline},
    {"showBottomDock", &TmOptionCache::showBottomDock},
    {"showFooter", &TmOptionCache::showFooter},
    {"showHeader", &TmOptionCache::showHeader},
    {"showHotkeyNotificationChannel", &TmOptionCache::showHotkeyNotificationChannel},
    {"showLayout", &TmOptionCache::showLayout},
    {"showLeftDock", &TmOptionCache::showLeftDock},
    {"showMinimiseMaximise", &TmOptionCache::showMinimiseMaximise},
    {"showOperatorNotificationChannel", &TmOptionCache::showOperatorNotificationChannel},
    {"showOutliner", &TmOptionCache::showOutliner},
    {"showProperties", &TmOptionCache::showProperties},
    {"showQuickProperties", &TmOptionCache::showQuickProperties},
    {"showRightDock", &TmOptionCache::showRightDock},
    {"showSimulationTimeline", &TmOptionCache::showSimulationTimeline},
    {"showStatusNotificationChannel", &TmOptionCache::showStatusNotificationChannel},
    {"showTransport", &TmOptionCache::showTransport},
};

constexpr KeyField<std::int32_t> kIntegerKeys[] = {
    {"denoiseIterations", &TmOptionCache::denoiseIterations},
    {"drawLimits", &TmOptionCache::drawLimits},
    {"evaluationMode", &TmOptionCache::evaluationMode},
    {"evaluatorHint", &TmOptionCache::evaluatorHint},
    {"gridSpacing", &TmOptionCache::gridSpacing},
    {"gridSubdivisions", &TmOptionCache::gridSubdivisions},
    {"lightSize", &TmOptionCache::lightSize},
    {"markersAssignGroup", &TmOptionCache::markersAssignGroup},
    {"markersAssignSolver", &TmOptionCache::markersAssignSolver},
    {"markersRecordCustomEndTime", &TmOptionCache::markersRecordCustomEndTime},
    {"markersRecordCustomStartTime", &TmOptionCache::markersRecordCustomStartTime},
    {"markersRecordMaintainOffset", &TmOptionCache::markersRecordMaintainOffset},
    {"markersRecordRange", &TmOptionCache::markersRecordRange},
    {"matcapIndex", &TmOptionCache::matcapIndex},
    {"maxFrames", &TmOptionCache::maxFrames},
    {"outputEndFrame", &TmOptionCache::outputEndFrame},
    {"outputFileFormat", &TmOptionCache::outputFileFormat},
    {"outputResolutionHeight", &TmOptionCache::outputResolutionHeight},
    {"outputResolutionWidth", &TmOptionCache::outputResolutionWidth},
    {"outputStartFrame", &TmOptionCache::outputStartFrame},
    {"pinLocation", &TmOptionCache::pinLocation},
    {"preferredRenderer", &TmOptionCache::preferredRenderer},
    {"shadowMapResolution", &TmOptionCache::shadowMapResolution},
    {"shadowMode", &TmOptionCache::shadowMode},
};

constexpr KeyField<double> kScalarKeys[] = {
    {"backgroundBlurFactor", &TmOptionCache::backgroundBlurFactor},
    {"bottomDockRatio", &TmOptionCache::bottomDockRatio},
    {"dpiScale", &TmOptionCache::dpiScale},
    {"drawForceScale", &TmOptionCache::drawForceScale},
    {"drawLimitScale", &TmOptionCache::drawLimitScale},
    {"drawVelocityScale", &TmOptionCache::drawVelocityScale},
    {"gridColorB", &TmOptionCache::gridColorB},
    {"gridColorG", &TmOptionCache::gridColorG},
    {"gridColorR", &TmOptionCache::gridColorR},
    {"hardEdgeDegrees", &TmOptionCache::hardEdgeDegrees},
    {"leftDockRatio", &TmOptionCache::leftDockRatio},
    {"lightAmbientStrength", &TmOptionCache::lightAmbientStrength},
    {"lightColorB", &TmOptionCache::lightColorB},
    {"lightColorG", &TmOptionCache::lightColorG},
    {"lightColorR", &TmOptionCache::lightColorR},
    {"lightDiffuseStrength", &TmOptionCache::lightDiffuseStrength},
    {"lightDirectionX", &TmOptionCache::lightDirectionX},
    {"lightDirectionY", &TmOptionCache::lightDirectionY},
    {"lightDirectionZ", &TmOptionCache::lightDirectionZ},
    {"lightSpecularStrength", &TmOptionCache::lightSpecularStrength},
    {"motionBlurScale", &TmOptionCache::motionBlurScale},
    {"resolutionScaleFactor", &TmOptionCache::resolutionScaleFactor},
    {"rightDockRatio", &TmOptionCache::rightDockRatio},
    {"scale", &TmOptionCache::scale},
    {"shaderDepthOffset", &TmOptionCache::shaderDepthOffset},
    {"ssaoStrength", &TmOptionCache::ssaoStrength},
};

constexpr KeyField<std::string> kStringKeys[] = {
    {"exportPath", &TmOptionCache::exportPath},
    {"outputFileNamePrefix", &TmOptionCache::outputFileNamePrefix},
    {"resourcePath", &TmOptionCache::resourcePath},
};

template <typename T>
T TmOptionCache::*find(std::span<const KeyField<T>> fields, std::string_view key) {
    for (const KeyField<T>& entry : fields)
        if (entry.key == key) return entry.field;
    return nullptr;
}

template <typename T>
T TmOptionCache::*require(std::span<const KeyField<T>> fields, const std::string& key) {
    T TmOptionCache::*field = find(fields, key);
    if (!field) throw std::runtime_error(key + " did not exist");
    return field;
}

template <typename T>
T valueOr(const TmOptionCache& cache, std::span<const KeyField<T>> fields, std::string_view key,
          T defaultValue) {
    T TmOptionCache::*field = find(fields, key);
    return field ? cache.*field : std::move(defaultValue);
}

}  // namespace

void TmOptionCache::setValue(const std::string& key, bool value) {
    this->*require<bool>(kBooleanKeys, key) = value;
}

void TmOptionCache::setValue(const std::string& key, int value) {
    this->*require<std::int32_t>(kIntegerKeys, key) = value;
}

void TmOptionCache::setValue(const std::string& key, double value) {
    this->*require<double>(kScalarKeys, key) = value;
}

void TmOptionCache::setValue(const std::string& key, std::string value) {
    this->*require<std::string>(kStringKeys, key) = std::move(value);
}

bool TmOptionCache::getValue(const std::string& key, bool defaultValue) const {
    return valueOr<bool>(*this, kBooleanKeys, key, defaultValue);
}

int TmOptionCache::getValue(const std::string& key, int defaultValue) const {
    return valueOr<std::int32_t>(*this, kIntegerKeys, key, defaultValue);
}

double TmOptionCache::getValue(const std::string& key, double defaultValue) const {
    return valueOr<double>(*this, kScalarKeys, key, defaultValue);
}

std::string TmOptionCache::getValue(const std::string& key, std::string defaultValue) const {
    return valueOr<std::string>(*this, kStringKeys, key, std::move(defaultValue));
}
