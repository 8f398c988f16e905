#include "scene/serialise/component_writers.h"

namespace Tumbra::Serialise {

void writeFixed(JsonWriter& writer, std::span<const FixedMember> members) {
    for (const FixedMember& fixed : members) {
        writer.Key(fixed.name);
        std::visit([&](auto value) { writer << value; }, fixed.value);
    }
}

void openComponent(JsonWriter& writer, const char* key) {
    writer.StartObject();
    member(writer, "type", key);
    writer.Key("members");
    writer.StartObject();
}

void closeComponent(JsonWriter& writer) {
    writer.EndObject();
    writer.EndObject();
}

JsonWriter& operator<<(JsonWriter& writer, const std::vector<TmConvexMeshComponent>& value) {
    return writer << mergeConvexMeshes(value);
}

void writeComponent(JsonWriter& writer, const std::vector<TmConvexMeshComponent>* meshes) {
    if (!meshes) return;
    const MergedConvexMesh merged = mergeConvexMeshes(*meshes);
    writeComponent(writer, &merged);
}

}  // namespace Tumbra::Serialise
