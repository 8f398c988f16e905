#include "geometry/obj_mesh.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <tiny_obj_loader.h>

namespace Tumbra::Geometry {

namespace {

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error("OBJ mesh: " + why);
}

/// A face corner's position and normal numbers; a type of this file, so that
/// the map over it stays inside the library.
struct Corner {
    int position;
    int normal;
    bool operator<(const Corner& other) const {
        return position != other.position ? position < other.position : normal < other.normal;
    }
};

/// The 3-vector at position `index` of a flat list of floats.
Math::Vector3d at(const std::vector<tinyobj::real_t>& values, int index) {
    const auto i = static_cast<std::size_t>(index) * 3;
    return {values[i], values[i + 1], values[i + 2]};
}

}  // namespace

TmMeshComponent meshFromObj(const std::string& text) {
    tinyobj::ObjReaderConfig config;
    config.triangulate = true;
    config.vertex_color = false;
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(text, "", config)) fail(reader.Error().empty() ? "unreadable text" : reader.Error());
    const tinyobj::attrib_t& attrib = reader.GetAttrib();
    const int positions = static_cast<int>(attrib.vertices.size() / 3);
    const int normals = static_cast<int>(attrib.normals.size() / 3);

    TmMeshComponent mesh;
    std::map<Corner, std::uint32_t> vertexOf;
    bool allNormals = true;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        for (const tinyobj::index_t& corner : shape.mesh.indices) {
            if (corner.vertex_index < 0 || corner.vertex_index >= positions)
                fail(fmt::format("a face names position {} of {}", corner.vertex_index + 1, positions));
            if (corner.normal_index >= normals)
                fail(fmt::format("a face names normal {} of {}", corner.normal_index + 1, normals));
            allNormals = allNormals && corner.normal_index >= 0;
            const auto [found, inserted] = vertexOf.try_emplace({corner.vertex_index, corner.normal_index},
                                                                static_cast<std::uint32_t>(mesh.vertices.size()));
            if (inserted) {
                mesh.vertices.push_back(at(attrib.vertices, corner.vertex_index));
                mesh.normals.push_back(corner.normal_index >= 0 ? at(attrib.normals, corner.normal_index)
                                                                : Math::Vector3d(0.0));
            }
            mesh.indices.push_back(found->second);
        }
    }
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) fail("no triangles");
    if (!allNormals) mesh.normals.clear();
    return mesh;
}

}  // namespace Tumbra::Geometry
