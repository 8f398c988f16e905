#include "geometry/obj_mesh.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <tiny_obj_loader.h>

namespace Tumbra::Geometry {

namespace {

using Math::Vector3d;

/// A face corner's position and normal, numbered from 0; -1 for no normal.
/// A type of this file, so that the map over it stays inside the library.
struct Corner {
    int position;
    int normal;
    bool operator<(const Corner& other) const {
        return position != other.position ? position < other.position : normal < other.normal;
    }
};

/// What the parser's callbacks collect.
struct Reading {
    std::vector<Vector3d> positions;
    std::vector<Vector3d> normals;
    std::vector<std::vector<Corner>> faces;
    std::string error;
};

/// The list position of an OBJ number: 1 is the first, -1 the last so far;
/// -1 when the number names nothing.
int resolve(int number, std::size_t count) {
    const auto size = static_cast<long long>(count);
    const long long index = number > 0 ? number - 1LL : size + number;
    return number != 0 && index >= 0 && index < size ? static_cast<int>(index) : -1;
}

void onVertex(void* data, tinyobj::real_t x, tinyobj::real_t y, tinyobj::real_t z,
              tinyobj::real_t) {
    static_cast<Reading*>(data)->positions.emplace_back(x, y, z);
}

void onNormal(void* data, tinyobj::real_t x, tinyobj::real_t y, tinyobj::real_t z) {
    static_cast<Reading*>(data)->normals.emplace_back(x, y, z);
}

void onFace(void* data, tinyobj::index_t* corners, int count) {
    auto& reading = *static_cast<Reading*>(data);
    if (!reading.error.empty()) return;
    if (count < 3) {
        reading.error = fmt::format("a face has {} corners", count);
        return;
    }
    std::vector<Corner> face;
    for (int i = 0; i < count; ++i) {
        const Corner corner{resolve(corners[i].vertex_index, reading.positions.size()),
                            resolve(corners[i].normal_index, reading.normals.size())};
        if (corner.position < 0) {
            reading.error = fmt::format("a face names position {} of {}", corners[i].vertex_index,
                                        reading.positions.size());
            return;
        }
        if (corners[i].normal_index != 0 && corner.normal < 0) {
            reading.error = fmt::format("a face names normal {} of {}", corners[i].normal_index,
                                        reading.normals.size());
            return;
        }
        face.push_back(corner);
    }
    reading.faces.push_back(std::move(face));
}

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error("OBJ mesh: " + why);
}

}  // namespace

TmMeshComponent meshFromObj(const std::string& text) {
    tinyobj::callback_t callbacks;
    callbacks.vertex_cb = onVertex;
    callbacks.normal_cb = onNormal;
    callbacks.index_cb = onFace;
    Reading reading;
    std::istringstream stream(text);
    std::string warning, error;
    if (!tinyobj::LoadObjWithCallback(stream, callbacks, &reading, nullptr, &warning, &error))
        fail(error.empty() ? "unreadable text" : error);
    if (!reading.error.empty()) fail(reading.error);
    if (reading.faces.empty()) fail("no triangles");

    TmMeshComponent mesh;
    std::map<Corner, std::uint32_t> vertexOf;
    bool allNormals = true;
    const auto vertex = [&](const Corner& corner) {
        const auto [found, inserted] =
            vertexOf.try_emplace(corner, static_cast<std::uint32_t>(mesh.vertices.size()));
        if (inserted) {
            mesh.vertices.push_back(reading.positions[corner.position]);
            mesh.normals.push_back(corner.normal >= 0 ? reading.normals[corner.normal]
                                                      : Vector3d(0.0));
            allNormals = allNormals && corner.normal >= 0;
        }
        return found->second;
    };
    // Polygons become fans about their first corner.
    for (const std::vector<Corner>& face : reading.faces)
        for (std::size_t i = 1; i + 1 < face.size(); ++i)
            mesh.indices.insert(mesh.indices.end(),
                                {vertex(face[0]), vertex(face[i]), vertex(face[i + 1])});
    if (!allNormals) mesh.normals.clear();
    return mesh;
}

}  // namespace Tumbra::Geometry
