#include "archetypes/note/note.h"

#include "archetypes/common/start_state.h"
#include "archetypes/note/note_physics.h"
#include "core/host/host_interface.h"

namespace Tumbra {

ecs::entity TmNote::create(const std::string& name) const {
    const ecs::entity note = Base::create(name);
    TmRigidComponent& rigid = TmRegistry.get<TmRigidComponent>(note);
    rigid.collide = false;
    rigid.kinematic = true;
    TmGeometryDescriptionComponent& shape = TmRegistry.get<TmGeometryDescriptionComponent>(note);
    shape.type = TmGeometryType::kSphere;
    shape.radius = 1.0f;
    NotePhysics::postConstructor(note);
    return note;
}

TmStatus TmNote::compute(ecs::entity entity, TmProperty* property, Host::Interface* host) const {
    return StartState::compute(property, [&] {
        TmNoteComponent& note = TmRegistry.get<TmNoteComponent>(entity);
        note.start = host->getInteger(entity, "start");
        note.end = host->getInteger(entity, "end");
        note.parent = host->getEntity(entity, "parent");
        note.child = host->getEntity(entity, "child");
        note.childFrame = host->getMatrix(entity, "childFrame");
        note.parentFrame = host->getMatrix(entity, "parentFrame");
        note.restFrame = host->getMatrix(entity, "restFrame");
        note.pressure = host->getScalar(entity, "pressure");
        note.velocity = host->getScalar(entity, "velocity");
        note.linearPosition = host->getLinear3(entity, "linearPosition");
        note.angularPosition = host->getAngular3(entity, "angularPosition");
        return true;
    });
}

}  // namespace Tumbra
