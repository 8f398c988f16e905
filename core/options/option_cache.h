#pragma once

#include <cstdint>
#include <string>

// The fields stand in the byte-wise order of their keys, whatever their type.

/// The user's options: one field per key, named as the key, with its built-in
/// default. The key sets are fixed; lookups by key compare exactly.
struct TmOptionCache {
    double backgroundBlurFactor{0.5};
    bool backgroundBlurUsesMipmaps{true};
    bool blendMapCapWithMarkerColor{false};
    double bottomDockRatio{0.4};
    bool collapseSimulationTimeline{false};
    bool denoiseImage{false};
    std::int32_t denoiseIterations{4};
    bool displayDefaultTrack{false};
    double dpiScale{1.0};
    bool drawAnimation{false};
    bool drawAnimationOutline{false};
    bool drawAnimationShaded{false};
    bool drawBackground{false};
    bool drawCenterOfMasses{true};
    bool drawCharacterCenterOfMass{true};
    bool drawConstraintForces{true};
    bool drawConstraints{true};
    bool drawContacts{true};
    bool drawEndEffectors{true};
    double drawForceScale{0.2};
    bool drawGrid{false};
    double drawLimitScale{1.0};
    std::int32_t drawLimits{1};
    bool drawMarkers{true};
    bool drawMotionBlur{false};
    bool drawShapes{true};
    bool drawTrajectories{false};
    bool drawVelocities{false};
    double drawVelocityScale{1.0};
    std::int32_t evaluationMode{1};
    std::int32_t evaluatorHint{1};
    std::string exportPath;
    double gridColorB{0.5};
    double gridColorG{0.5};
    double gridColorR{0.5};
    std::int32_t gridSpacing{5};
    std::int32_t gridSubdivisions{12};
    double hardEdgeDegrees{50.0};
    double leftDockRatio{0.2};
    double lightAmbientStrength{0.6};
    double lightColorB{1.0};
    double lightColorG{1.0};
    double lightColorR{1.0};
    double lightDiffuseStrength{0.5};
    double lightDirectionX{0.6};
    double lightDirectionY{-0.6};
    double lightDirectionZ{-1.0};
    std::int32_t lightSize{5};
    double lightSpecularStrength{0.05};
    bool manipulatorDisplayHelp{true};
    bool manipulatorDisplayOptions{true};
    bool manipulatorSymmetry{true};
    bool markersAssignAlwaysInvokeDialog{false};
    std::int32_t markersAssignGroup{1};
    std::int32_t markersAssignSolver{0};
    bool markersAutoLimit{true};
    bool markersAutoSceneScale{true};
    bool markersCreateGround{true};
    bool markersPreventIdentical{true};
    bool markersRecordAlwaysInvokeDialog{true};
    bool markersRecordAutoCache{false};
    std::int32_t markersRecordCustomEndTime{100};
    std::int32_t markersRecordCustomStartTime{1};
    bool markersRecordInitialKey{true};
    bool markersRecordKinematic{false};
    std::int32_t markersRecordMaintainOffset{2};
    std::int32_t markersRecordRange{0};
    bool markersRecordToLayer{false};
    bool markersRecordUpdateViewport{true};
    bool markersRecordUseSelection{false};
    bool markersRefit{false};
    std::int32_t matcapIndex{1};
    std::int32_t maxFrames{999999};
    double motionBlurScale{0.5};
    std::int32_t outputEndFrame{100};
    std::int32_t outputFileFormat{0};
    std::string outputFileNamePrefix;
    std::int32_t outputResolutionHeight{720};
    std::int32_t outputResolutionWidth{1280};
    std::int32_t outputStartFrame{1};
    std::int32_t pinLocation{0};
    std::int32_t preferredRenderer{5};
    bool replaceMeshMaintainHistory{false};
    bool replaceMeshMaintainOffset{true};
    double resolutionScaleFactor{1.0};
    std::string resourcePath;
    double rightDockRatio{0.2};
    double scale{1.0};
    double shaderDepthOffset{0.00001};
    std::int32_t shadowMapResolution{2};
    std::int32_t shadowMode{1};
    bool showAnimationTimeline{true};
    bool showBottomDock{false};
    bool showFooter{true};
    bool showHeader{true};
    bool showHotkeyNotificationChannel{false};
    bool showLayout{false};
    bool showLeftDock{false};
    bool showMinimiseMaximise{false};
    bool showOperatorNotificationChannel{false};
    bool showOutliner{false};
    bool showProperties{true};
    bool showQuickProperties{true};
    bool showRightDock{false};
    bool showSimulationTimeline{true};
    bool showStatusNotificationChannel{true};
    bool showTransport{true};
    double ssaoStrength{1.0};

    /// Stores value under a key of the value's type; throws std::runtime_error
    /// "<key> did not exist" for any other key.
    void setValue(const std::string& key, bool value);
    void setValue(const std::string& key, int value);
    void setValue(const std::string& key, double value);
    void setValue(const std::string& key, std::string value);
    /// Text, which would otherwise be taken for a bool.
    void setValue(const std::string& key, const char* value) { setValue(key, std::string(value)); }

    /// The value under a key of the default's type, or the default when the
    /// type has no such key.
    bool getValue(const std::string& key, bool defaultValue) const;
    int getValue(const std::string& key, int defaultValue) const;
    double getValue(const std::string& key, double defaultValue) const;
    std::string getValue(const std::string& key, std::string defaultValue) const;
    std::string getValue(const std::string& key, const char* defaultValue) const {
        return getValue(key, std::string(defaultValue));
    }

    friend bool operator==(const TmOptionCache&, const TmOptionCache&) = default;
};
