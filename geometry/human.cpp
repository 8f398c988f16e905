#include "geometry/human.h"

#include <stdexcept>

#include "core/resources/resource_group.h"
#include "geometry/obj_mesh.h"
#include "geometry/zip_archive.h"

namespace Tumbra::Geometry {

namespace {

/// The largest "human.obj" read; the stock one is far smaller.
constexpr std::size_t kMaxObjBytes = 64u << 20;

}  // namespace

TmMeshComponent humanFromZip(std::string_view archive) {
    return meshFromObj(readZipEntry(archive, "human.obj", kMaxObjBytes));
}

TmMeshComponent Human() {
    const Embedded::File* file = ResourceGroup().find("human.zip");
    if (file == nullptr)
        throw std::runtime_error("Human: the resource group \"data\" holds no \"human.zip\"");
    return humanFromZip(file->bytes());
}

}  // namespace Tumbra::Geometry
