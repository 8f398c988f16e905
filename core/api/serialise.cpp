#include "core/api/serialise.h"

#include "core/context/initialised.h"
#include "scene/serialise/document_writer.h"
#include "scene/serialise/export_rules.h"

std::string TmSerialiseToJson(bool first, bool animation, bool third) {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Serialise::toJson(first, animation, third);
}

bool TmSerialiseIsAlive(Tumbra::ecs::entity entity) {
    return Tumbra::Serialise::isAlive(entity);
}
