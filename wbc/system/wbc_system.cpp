#include "wbc/system/wbc_system.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/character_description_component.h"
#include "core/components/solver_component.h"
#include "core/context/emplace_each.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/member_caches.h"
#include "scene/connections/membership.h"
#include "scene/entities/entity_printer.h"
#include "scene/frames/frames.h"
#include "wbc/control/control_step.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/system/character_control.h"
#include "wbc/system/effector_bindings.h"
#include "wbc/system/eigen_conversions.h"
#include "wbc/system/frame_problem.h"
#include "wbc/system/rbdyn_components.h"
#include "wbc/system/sample_configuration.h"
#include "wbc/system/solver_characters.h"
#include "wbc/system/wbc_components.h"

namespace Tumbra::WBCSystem {

namespace {

using WbcControl::CharacterControl;
using WbcControl::FrameRecord;

spdlog::logger& logger() {
    return Logging::acquire(TmLoggingName::kPhysicsSystem);
}

/// Each enabled character with a control, and its control.
template <typename Visit>
void forEachControlled(ecs::entity solver, Visit visit) {
    for (const ecs::entity character : SolverCharacters::charactersWith<WbcIsInitialised>(solver))
        if (CharacterControl* control =
                TmRegistry.get<WbcQpProblemComponent>(character).control.get())
            visit(character, *control);
}

void rebind(ecs::entity character, const CharacterControl& control) {
    TmRegistry.get<WbcProblemDescriptionComponent>(character).bindings =
        std::make_shared<WbcControl::Bindings>(WbcControl::bind(
            character, TmRegistry.get<RbdynGraphComponent>(character), control.model));
    TmRegistry.remove<EndEffectorChanged>(character);
}

/// The control's record of the frame, sharing what did not change with the
/// record of the frame before.
FrameRecord recordOf(std::int32_t frame, const CharacterControl& control,
                     const WbcControl::FrameRecords& records) {
    const auto before = static_cast<std::size_t>(frame) - 1;
    const Control::ControlMemory* last =
        frame > 0 && before < records.frames.size() ? &records.frames[before].memory : nullptr;
    return {frame, control.q, control.v, Control::remember(control.state, last)};
}

/// The record at the index; a gap before it filled with copies.
void keep(WbcControl::FrameRecords& records, unsigned long index, FrameRecord record) {
    if (records.frames.size() <= index) records.frames.resize(index + 1, record);
    records.frames[index] = std::move(record);
}

/// The control of the character at simulation sample 0; null, with a
/// warning when only the sample fails it, when it cannot have one.
std::shared_ptr<CharacterControl> controlOf(ecs::entity solver, ecs::entity character) {
    const auto& model = TmRegistry.get<RbdynComponent>(character).model;
    auto* buffer = TmRegistry.try_get<TmSimulationBufferComponent>(solver);
    if (!model || !buffer || buffer->empty()) return nullptr;
    Multibody::Model withGravity = *model;
    withGravity.setGravity(
        EigenConversions::toEigen(TmRegistry.get<TmSolverComponent>(solver).gravity));
    auto control = std::make_shared<CharacterControl>(std::move(withGravity));
    if (!SampleConfiguration::read(control->model, TmRegistry.get<RbdynGraphComponent>(character),
                                   Sampler::at(*buffer, 0), SolverCharacters::sceneScaleOf(solver),
                                   control->q, control->v)) {
        logger().warn("WBCSystem: character {} has markers that simulation sample 0 lacks",
                      character);
        return nullptr;
    }
    return control;
}

/// One frame of the character in its substeps; a problem the program
/// refuses, or a state that stops being finite, leaves it where it was with
/// its solver reset, said as a warning.
void advance(ecs::entity solver, ecs::entity character, CharacterControl& control,
             const TmAnimationSample* animation) {
    const auto& description = TmRegistry.get<TmCharacterDescriptionComponent>(character);
    const WbcControl::FrameInputs inputs{
        character,
        TmRegistry.get<WbcProblemDescriptionComponent>(character).bindings.get(),
        &TmRegistry.get<RbdynGraphComponent>(character),
        animation,
        SolverCharacters::sceneScaleOf(solver),
        TmRegistry.get<WbcQpProblemComponent>(character).tolerance};
    const int substeps = std::max(description.substeps, 1);
    const double dt = TmRegistry.get<TmSolverComponent>(solver).timeMultiplier *
                      Scene::getDeltaTime(solver) / substeps;
    const Eigen::VectorXd q = control.q;
    const Eigen::VectorXd v = control.v;
    try {
        WbcControl::prepare(inputs, control);
        for (int i = 0; i < substeps; ++i)
            (void)Control::step(control.model, control.problem, dt, control.q, control.v,
                                control.state);
        if (!control.q.allFinite() || !control.v.allFinite())
            throw std::domain_error("its state is no longer finite");
    } catch (const std::logic_error& error) {
        control.q = q;
        control.v = v;
        Control::reset(control.state);
        logger().warn("WBCSystem: character {} was not simulated: {}", character, error.what());
    }
}

}  // namespace

void postConstructor(ecs::entity entity) {
    if (entity != TmArchetype::kCharacter) return;
    emplaceEach<WbcIsInitialised, WbcProblemDescriptionComponent, WbcQpProblemComponent,
                WbcProblemListComponent>(entity);
}

void eefChanged(ecs::entity endEffector) {
    const auto* membership = std::as_const(TmRegistry).try_get<TmCharacterComponent>(endEffector);
    if (!membership || membership->entity != TmArchetype::kCharacter) return;
    TmRegistry.emplace_or_replace<EndEffectorChanged>(membership->entity);
}

void reset(ecs::entity solver) {
    for (const ecs::entity character : SolverCharacters::charactersWith<WbcIsInitialised>(solver)) {
        std::shared_ptr<CharacterControl> control = controlOf(solver, character);
        auto records = std::make_shared<WbcControl::FrameRecords>();
        if (control) {
            rebind(character, *control);
            keep(*records, 0, recordOf(0, *control, *records));
        } else {
            TmRegistry.get<WbcProblemDescriptionComponent>(character).bindings.reset();
        }
        TmRegistry.get<WbcQpProblemComponent>(character).control = std::move(control);
        TmRegistry.get<WbcProblemListComponent>(character).frames = std::move(records);
    }
}

void simulate(ecs::entity solver, std::int32_t) {
    auto& animations = TmRegistry.get<TmAnimationBufferComponent>(solver);
    const TmAnimationSample* animation = animations.sample(animations.currentIndex);
    forEachControlled(solver, [&](ecs::entity character, CharacterControl& control) {
        if (TmRegistry.all_of<EndEffectorChanged>(character)) rebind(character, control);
        advance(solver, character, control, animation);
    });
}

void fetch(ecs::entity solver, std::int32_t frame) {
    auto& buffer = TmRegistry.get<TmSimulationBufferComponent>(solver);
    const auto index = static_cast<unsigned long>(std::max(frame, 0));
    const TmSimulationSample* target = buffer.sample(index);
    TmSimulationSample sample = target ? *target : TmSimulationSample{};
    const double scale = SolverCharacters::sceneScaleOf(solver);
    forEachControlled(solver, [&](ecs::entity character, CharacterControl& control) {
        Multibody::forwardKinematics(control.model, control.q, control.scratch);
        Multibody::forwardVelocity(control.model, control.v, control.scratch);
        SampleConfiguration::write(control.model, TmRegistry.get<RbdynGraphComponent>(character),
                                   control.scratch, scale, sample);
        WbcControl::FrameRecords& records =
            *TmRegistry.get<WbcProblemListComponent>(character).frames;
        keep(records, index, recordOf(static_cast<std::int32_t>(index), control, records));
    });
    (void)Sampler::insert(buffer, std::move(sample), index);
    buffer.currentIndex = std::min<std::uint64_t>(index, buffer.size() - 1);
}

void restore(ecs::entity solver, std::int32_t frame) {
    const auto index = static_cast<std::size_t>(std::max(frame, 0));
    forEachControlled(solver, [&](ecs::entity character, CharacterControl& control) {
        const auto& records = TmRegistry.get<WbcProblemListComponent>(character).frames->frames;
        if (records.empty()) return;
        const FrameRecord& record = records[std::min(index, records.size() - 1)];
        control.q = record.q;
        control.v = record.v;
        Control::recall(record.memory, control.state);
    });
}

}  // namespace Tumbra::WBCSystem
