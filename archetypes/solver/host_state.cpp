#include "archetypes/solver/host_state.h"

#include <algorithm>
#include <cmath>

#include "archetypes/common/host_reads.h"
#include "archetypes/common/ranged_reads.h"
#include "core/components/change_flags.h"
#include "core/components/drawable_component.h"
#include "core/components/export_component.h"
#include "core/components/fields_component.h"
#include "core/components/rest_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/components/solver_ui_component.h"
#include "core/components/time_component.h"
#include "core/context/linear_unit.h"
#include "core/context/registry.h"
#include "core/context/ui_invalidation.h"
#include "core/host/host_interface.h"
#include "scene/frames/frames.h"
#include "scene/states/entity_state.h"

namespace Tumbra {

namespace {

/// Above this change of "sceneScale" the members rescale.
constexpr double kScaleChange = 0.01;
/// The smallest scene scale the physics scale is taken from.
constexpr double kSmallestSceneScale = 0.001;
/// The solver types the backend dispatch names (Off to whole-body control).
constexpr std::int16_t kLowestSolverType = -1;
constexpr std::int16_t kHighestSolverType = 6;
constexpr std::int16_t kDefaultSolverType = 1;

const Host::Interface& host() {
    return *Host::getInterface();
}

float scalar(ecs::entity solver, const char* name) {
    return Reads::scalar(host(), solver, name);
}

/// An enumeration property into a member of the enumeration's type.
template <class Enum>
void readEnum(Enum& member, ecs::entity solver, const char* name) {
    member = static_cast<Enum>(host().getEnum(solver, name));
}

/// An integer count inside the schema's range, values below 2 giving 1.
std::uint32_t count(ecs::entity solver, const char* name) {
    return static_cast<std::uint32_t>(std::max(Reads::rangedInteger(host(), solver, name), 1));
}

/// "solverType": the types the dispatch knows are kept, one without a back
/// end said once; any other value is read as the default, kStrong.
void readSolverType(ecs::entity solver, TmSolverComponent& s) {
    const std::int16_t type = host().getEnum(solver, "solverType");
    if (type < kLowestSolverType || type > kHighestSolverType) {
        Reads::warnOnce(solver, "solverType", type, "no solver type", kDefaultSolverType);
        s.type = static_cast<TmSolverType>(kDefaultSolverType);
        return;
    }
    s.type = static_cast<TmSolverType>(type);
    if (s.type != TmSolverType::kStable && s.type != TmSolverType::kStrong &&
        s.type != TmSolverType::kWholeBodyControl)
        Reads::warnOnce(solver, "solverType", type, "a type without a back end", type);
}

/// "enabled" into the entity's flag; its value.
bool readEnabled(ecs::entity solver) {
    const bool enabled = host().getBoolean(solver, "enabled");
    if (enabled != Scene::isEnabled(solver)) (void)Scene::setEnabled(solver, enabled);
    return enabled;
}

void readRest(ecs::entity solver) {
    const auto input = Reads::usableMatrix(host(), solver, "inputMatrix");
    TmRegistry.replace<TmRestComponent>(solver,
                                        TmRestComponent{input.value_or(Math::Matrix4d(1.0))});
}

void raiseStateCounter() {
    ++TmGlobals->get<TmUiInvalidation>()[TmUiChange::State];
}

float centimetersPerUnit() {
    return TmGlobals->get<TmLinearUnit>().centimetersPerUnit;
}

void readGravity(ecs::entity solver) {
    auto& ui = TmRegistry.get<TmSolverUIComponent>(solver);
    ui.gravity = Reads::rangedLinear3(host(), solver, "gravity");
    TmRegistry.get<TmSolverComponent>(solver).gravity =
        ui.gravity * static_cast<double>(centimetersPerUnit());
}

/// The ghost settings, only while "drawGhosts" is on.
void readGhosts(ecs::entity solver, TmSolverDrawableComponent& d) {
    d.drawGhosts = host().getBoolean(solver, "drawGhosts");
    if (!d.drawGhosts) return;
    d.drawGhostsFuture = host().getInteger(solver, "drawGhostsFuture");
    d.drawGhostsPast = host().getInteger(solver, "drawGhostsPast");
    d.drawGhostsIncrement = host().getInteger(solver, "drawGhostsIncrement");
    d.drawGhostsPastColor = host().getColor(solver, "drawGhostsPastColor");
    d.drawGhostsFutureColor = host().getColor(solver, "drawGhostsFutureColor");
    readEnum(d.drawGhostsDisplayType, solver, "drawGhostsDisplayType");
}

void readSimulation(ecs::entity solver, TmSolverComponent& s) {
    const Host::Interface& h = host();
    readEnum(s.cacheMethod, solver, "cache");
    s.substeps = count(solver, "substeps");
    s.airDensity = scalar(solver, "airDensity");
    s.spaceMultiplier = std::max(scalar(solver, "spaceMultiplier"), 0.01f);
    s.timeMultiplier = std::max(scalar(solver, "timeMultiplier"), 0.01f);
    s.positionIterations = count(solver, "positionIterations");
    s.velocityIterations = count(solver, "velocityIterations");
    s.projectOnBlend = h.getBoolean(solver, "projectOnBlend");
    readSolverType(solver, s);
    s.enableCCD = h.getBoolean(solver, "enableCCD");
    s.enableGPU = h.getBoolean(solver, "enableGPU");
    s.enableStabilisation = h.getBoolean(solver, "enableStabilisation");
    s.enableEnhancedFriction = h.getBoolean(solver, "enableEnhancedFriction");
    s.forcePerSubstep = h.getBoolean(solver, "forcePerSubstep");
    s.numThreads = std::max(Reads::rangedInteger(h, solver, "numThreads"), 0);
    readEnum(s.collisionDetectionType, solver, "collisionDetectionType");
    s.bounceThresholdVelocity = std::max(scalar(solver, "bounceThresholdVelocity"), 0.001f);
    s.frameskipMethod = TmFrameskipMethod::kIgnore;  // whatever the property says
    readEnum(s.timeMethod, solver, "timeMethod");
    s.simulateEvery = std::max<std::int32_t>(h.getEnum(solver, "simulateEvery"), 1);
    s.origin = Reads::rangedLinear3(h, solver, "origin");
    s.populationParallel = h.getBoolean(solver, "populationParallel");
    if (s.populationParallel) {
        s.populationCount = h.getInteger(solver, "populationCount");
        s.populationElites = h.getInteger(solver, "populationElites");
        s.populationHorizon = h.getInteger(solver, "populationHorizon");
        s.populationIterations = h.getInteger(solver, "populationIterations");
        s.populationOffset = scalar(solver, "populationOffset");
    }
    s.maxLinearDriveForce = scalar(solver, "maxLinearDriveForce");
    s.maxAngularDriveForce = scalar(solver, "maxAngularDriveForce");
}

void readDriveStiffness(ecs::entity solver, TmSolverUIComponent& u) {
    u.linearDriveStiffness = scalar(solver, "linearDriveStiffness");
    u.linearDriveDamping = scalar(solver, "linearDriveDamping");
    u.angularDriveStiffness = scalar(solver, "angularDriveStiffness");
    u.angularDriveDamping = scalar(solver, "angularDriveDamping");
}

void readStiffness(ecs::entity solver, TmSolverUIComponent& u) {
    u.linearLimitStiffness = scalar(solver, "linearLimitStiffness");
    u.linearLimitDamping = scalar(solver, "linearLimitDamping");
    u.angularLimitStiffness = scalar(solver, "angularLimitStiffness");
    u.angularLimitDamping = scalar(solver, "angularLimitDamping");
    readDriveStiffness(solver, u);
    u.linearConstraintStiffness = scalar(solver, "linearConstraintStiffness");
    u.linearConstraintDamping = scalar(solver, "linearConstraintDamping");
    u.angularConstraintStiffness = scalar(solver, "angularConstraintStiffness");
    u.angularConstraintDamping = scalar(solver, "angularConstraintDamping");
    u.contactStiffness = scalar(solver, "contactStiffness");
    u.contactDamping = scalar(solver, "contactDamping");
}

/// "sceneScale" and "gravity", the scale-changed flag and the physics scale.
void readScale(ecs::entity solver) {
    auto& u = TmRegistry.get<TmSolverUIComponent>(solver);
    const double before = u.sceneScale;
    u.sceneScale = static_cast<double>(scalar(solver, "sceneScale"));
    u.gravity = Reads::rangedLinear3(host(), solver, "gravity");
    readStiffness(solver, u);
    if (std::abs(u.sceneScale - before) > kScaleChange)
        TmRegistry.replace<TmScaleChangedComponent>(solver, true);
    const float cm = centimetersPerUnit();
    auto& s = TmRegistry.get<TmSolverComponent>(solver);
    s.sceneScale = 1.0f / (static_cast<float>(std::max(u.sceneScale, kSmallestSceneScale)) / cm);
    s.gravity = u.gravity * static_cast<double>(cm);
}

void readDrawing(ecs::entity solver) {
    const Host::Interface& h = host();
    auto& d = TmRegistry.get<TmSolverDrawableComponent>(solver);
    d.drawShapes = h.getBoolean(solver, "drawShapes");
    d.drawConstraints = h.getBoolean(solver, "drawConstraints");
    d.drawDrives = h.getBoolean(solver, "drawDrives");
    d.drawContacts = h.getBoolean(solver, "drawContacts");
    d.drawHierarchy = h.getBoolean(solver, "drawHierarchy");
    d.drawDestinations = h.getBoolean(solver, "drawDestinations");
    d.drawVelocities = h.getBoolean(solver, "drawVelocities");
    d.drawTrajectories = h.getBoolean(solver, "drawTrajectories");
    readGhosts(solver, d);
    d.drawComs = h.getBoolean(solver, "drawComs");
    d.drawBuffer = h.getBoolean(solver, "drawBuffer");
    d.drawVelocityScale = scalar(solver, "drawVelocityScale");
    d.drawLimitScale = scalar(solver, "drawLimitScale");
    d.drawLineWidth = scalar(solver, "drawLineWidth");
    readEnum(d.drawMode, solver, "drawMode");
    d.drawDepth = scalar(solver, "drawDepth");
    d.drawFields = h.getBoolean(solver, "drawFields");
    d.drawFieldIterations = static_cast<std::int32_t>(count(solver, "drawFieldIterations"));
    d.drawFieldScale = scalar(solver, "drawFieldScale");
    readEnum(d.drawLimits, solver, "drawLimits");
    d.drawPopulations = h.getBoolean(solver, "drawPopulations");
    d.drawInertia = h.getBoolean(solver, "drawInertia");
    readEnum(TmRegistry.get<TmDrawableComponent>(solver).displayType, solver, "displayType");
}

}  // namespace

void _readPassiveStartStateFromHost(ecs::entity solver) {
    TmRegistry.replace<TmExportComponent>(solver,
                                          TmExportComponent{host().getBoolean(solver, "export")});
    (void)readEnabled(solver);
    auto& s = TmRegistry.get<TmSolverComponent>(solver);
    readEnum(s.cacheMethod, solver, "cache");
    s.blend = std::clamp(scalar(solver, "blend"), 0.0f, 1.0f);
}

void _readActiveStartStateFromHost(ecs::entity solver) {
    readRest(solver);
    (void)Scene::touchCurrentIndex(0, solver);
    (void)Scene::setSimulationFrame(0, solver);
    auto& time = TmRegistry.get<TmTimeComponent>(solver);
    time.previousFrame = 0;
    time.previousTime = static_cast<double>(static_cast<float>(time.startTime));
    auto& s = TmRegistry.get<TmSolverComponent>(solver);
    s.frameSkipped = false;
    readSimulation(solver, s);
    readScale(solver);
    readDrawing(solver);
    TmRegistry.replace<TmFieldsComponent>(solver, TmFieldsComponent{});
    readEnum(TmRegistry.get<TmFieldsComponent>(solver).forceMode, solver, "forceMode");
    TmRegistry.get<TmSolverUIComponent>(solver).maxMassRatio = 0;
}

void _readCurrentStateFromHost(ecs::entity solver) {
    raiseStateCounter();
    if (!readEnabled(solver)) return;
    const Host::Interface& h = host();
    auto& d = TmRegistry.get<TmSolverDrawableComponent>(solver);
    d.drawShapes = h.getBoolean(solver, "drawShapes");
    readEnum(d.drawLimits, solver, "drawLimits");
    d.drawConstraints = h.getBoolean(solver, "drawConstraints");
    d.drawDrives = h.getBoolean(solver, "drawDrives");
    d.drawHierarchy = h.getBoolean(solver, "drawHierarchy");
    d.drawDestinations = h.getBoolean(solver, "drawDestinations");
    readGhosts(solver, d);
    readDriveStiffness(solver, TmRegistry.get<TmSolverUIComponent>(solver));
    readGravity(solver);
    auto& s = TmRegistry.get<TmSolverComponent>(solver);
    // Clamped only at the start state; here only what is not finite is replaced.
    s.blend = static_cast<float>(Reads::finiteScalar(h, solver, "blend"));
    s.substeps = count(solver, "substeps");
    s.airDensity = scalar(solver, "airDensity");
    s.timeMultiplier = std::max(scalar(solver, "timeMultiplier"), 0.01f);
    s.origin = Reads::rangedLinear3(h, solver, "origin");
    s.solverEnabled = h.getBoolean(solver, "solverEnabled");
    readSolverType(solver, s);
    readRest(solver);
}

}  // namespace Tumbra
