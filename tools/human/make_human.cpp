// Writes the stock human: a low-poly figure 180 cm tall made of the library's
// capsules, spheres and cubes, in centimetres, Y up, feet at 0, facing +Z; as
// "human.obj" in a zip archive. Usage: tumbra_make_human OUT.zip
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <zip.h>

#include "core/math/types.h"
#include "geometry/capsule.h"
#include "geometry/cube.h"
#include "geometry/sphere.h"

namespace {

using Tumbra::Math::Matrix3d;
using Tumbra::Math::Vector3d;

/// Appends the mesh with every vertex p placed at centre + rotation * (scale * p)
/// and every normal turned by the rotation and the inverse scale.
void append(TmMeshComponent& body, const TmMeshComponent& part, const Vector3d& centre,
            const Matrix3d& rotation, const Vector3d& scale) {
    const auto first = static_cast<std::uint32_t>(body.vertices.size());
    for (std::size_t v = 0; v < part.vertices.size(); ++v) {
        body.vertices.push_back(centre + rotation * (scale * part.vertices[v]));
        body.normals.push_back(Tumbra::Math::normalize(rotation * (part.normals[v] / scale)));
    }
    for (std::uint32_t index : part.indices) body.indices.push_back(first + index);
}

/// The rotation taking +X to the unit direction d.
Matrix3d rotationFromX(const Vector3d& d) {
    const Vector3d helper = std::abs(d.z) < 0.9 ? Vector3d(0, 0, 1) : Vector3d(1, 0, 0);
    const Vector3d y = Tumbra::Math::normalize(Tumbra::Math::cross(helper, d));
    return Matrix3d(d, y, Tumbra::Math::cross(d, y));
}

/// A capsule of the radius whose axis runs from a to b.
void limb(TmMeshComponent& body, const Vector3d& a, const Vector3d& b, double radius) {
    const double halfLength = Tumbra::Math::distance(a, b) / 2.0 / radius;
    const TmMeshComponent capsule = Tumbra::Geometry::Capsule3DSolid(3, 1, 10, halfLength);
    append(body, capsule, (a + b) / 2.0, rotationFromX(Tumbra::Math::normalize(b - a)),
           Vector3d(radius));
}

/// Both sides: the limb and its mirror image across x = 0.
void limbs(TmMeshComponent& body, const Vector3d& a, const Vector3d& b, double radius) {
    limb(body, a, b, radius);
    limb(body, Vector3d(-a.x, a.y, a.z), Vector3d(-b.x, b.y, b.z), radius);
}

TmMeshComponent makeHuman() {
    TmMeshComponent body;
    const Matrix3d upright = rotationFromX(Vector3d(0, 1, 0));
    // Head, 24 cm across, its crown at 180 cm.
    append(body, Tumbra::Geometry::Sphere3DSolid(8, 12), Vector3d(0, 168, 0.5), upright,
           Vector3d(12, 10.5, 10.5));
    limb(body, {0, 146, 0}, {0, 156, 0}, 5.5);       // neck
    limb(body, {-17, 140, 0}, {17, 140, 0}, 7.0);    // shoulders
    limb(body, {0, 104, 0}, {0, 134, 0}, 14.0);      // torso
    limb(body, {-9, 96, 0}, {9, 96, 0}, 11.0);       // pelvis
    limbs(body, {22, 140, 0}, {26, 113, -1}, 5.0);   // upper arms
    limbs(body, {26, 113, -1}, {28, 88, 2}, 4.0);    // forearms
    limbs(body, {28.5, 85, 2}, {29, 75, 2.5}, 3.5);  // hands
    limbs(body, {10, 90, 0}, {10, 52, 0.5}, 8.0);    // thighs
    limbs(body, {10, 52, 0.5}, {10, 11, -1}, 6.0);   // shins
    // Feet: boxes 9 cm wide and 8 cm high from the heel at z = -7 to the toes at z = 17.
    const TmMeshComponent cube = Tumbra::Geometry::Cube3DSolid();
    for (const double x : {10.0, -10.0})
        append(body, cube, Vector3d(x, 4, 5), Matrix3d(1.0), Vector3d(4.5, 4, 12));
    return body;
}

std::string objText(const TmMeshComponent& mesh) {
    std::string text =
        "# Stock human: centimetres, Y up, feet at 0, facing +Z.\n"
        "# Made by tools/human/make_human.cpp; rebuild with it rather than editing.\n"
        "o human\n";
    for (const Vector3d& v : mesh.vertices)
        text += fmt::format("v {:.4f} {:.4f} {:.4f}\n", v.x, v.y, v.z);
    for (const Vector3d& n : mesh.normals)
        text += fmt::format("vn {:.4f} {:.4f} {:.4f}\n", n.x, n.y, n.z);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t] + 1, b = mesh.indices[t + 1] + 1,
                            c = mesh.indices[t + 2] + 1;
        text += fmt::format("f {0}//{0} {1}//{1} {2}//{2}\n", a, b, c);
    }
    return text;
}

/// Writes the text as the one file "human.obj" of a new zip archive with a
/// fixed date, so that the same mesh gives the same bytes.
bool writeZip(const char* path, const std::string& text) {
    zipFile zip = zipOpen64(path, APPEND_STATUS_CREATE);
    if (zip == nullptr) return false;
    zip_fileinfo info{};
    info.tmz_date = {0, 0, 0, 1, 0, 2026};
    const bool written =
        zipOpenNewFileInZip64(zip, "human.obj", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              9, 0) == ZIP_OK &&
        zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size())) == ZIP_OK &&
        zipCloseFileInZip(zip) == ZIP_OK;
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.zip\n", argv[0]);
        return 2;
    }
    const TmMeshComponent human = makeHuman();
    if (!writeZip(argv[1], objText(human))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    std::printf("%s: %zu vertices, %zu triangles\n", argv[1], human.vertices.size(),
                human.indices.size() / 3);
    return 0;
}
