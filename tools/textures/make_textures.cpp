// Writes the renderer's generated textures into a folder: "BlueNoise256.png"
// (256 x 256 grey blue noise, each value once per 256 texels) and the matcaps
// "1.png" to "32.png" (256 x 256 RGB lit spheres, eight hues in four
// materials) and the environment maps "newport_loft.hdr" (512 x 256) and
// "newport_loft_low.hdr" (64 x 32): the renderer's built-in sky, a sky of our
// own, as equirectangular HDR images. Usage: tumbra_make_textures OUT_FOLDER
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "render/backend/raytracing/blue_noise.h"
#include "render/passes/lighting/environment_map.h"

namespace {

constexpr int kBlueNoiseSize = 256;  ///< texels
constexpr std::uint32_t kBlueNoiseSeed = 256;
constexpr int kMatcapSize = 256;  ///< pixels

using Rgb = std::array<double, 3>;

/// How a matcap's sphere reflects light.
struct Material {
    double ambient;
    double diffuse;
    double specular;
    double shininess;  ///< Blinn-Phong exponent
    double rim;        ///< light added at grazing angles
};

constexpr std::array<Material, 4> kMaterials = {{
    {0.25, 0.75, 0.05, 8.0, 0.10},    // matte clay
    {0.20, 0.70, 0.60, 60.0, 0.15},   // glossy plastic
    {0.10, 0.45, 1.00, 25.0, 0.45},   // metal
    {0.35, 0.65, 0.30, 200.0, 0.05},  // wax
}};

/// A fully saturated colour of hue h (0 to 1) mixed with grey by `grey`.
Rgb hue(double h, double grey) {
    const double r = std::clamp(std::abs(h * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    const double g = std::clamp(2.0 - std::abs(h * 6.0 - 2.0), 0.0, 1.0);
    const double b = std::clamp(2.0 - std::abs(h * 6.0 - 4.0), 0.0, 1.0);
    return {grey + (1.0 - grey) * r, grey + (1.0 - grey) * g, grey + (1.0 - grey) * b};
}

std::array<double, 3> normalised(double x, double y, double z) {
    const double length = std::sqrt(x * x + y * y + z * z);
    return {x / length, y / length, z / length};
}

/// The sphere of a matcap, seen head-on: each pixel shades the normal under
/// it (outside the disc, the normal of its rim), rows from the top.
std::vector<unsigned char> matcap(const Material& material, const Rgb& base) {
    const auto light = normalised(-0.45, 0.55, 0.70);
    const auto half = normalised(light[0], light[1], light[2] + 1.0);
    std::vector<unsigned char> pixels;
    for (int row = 0; row < kMatcapSize; ++row) {
        for (int column = 0; column < kMatcapSize; ++column) {
            double x = (column + 0.5) / kMatcapSize * 2.0 - 1.0;
            double y = 1.0 - (row + 0.5) / kMatcapSize * 2.0;
            const double r = std::sqrt(x * x + y * y);
            if (r > 0.999) {
                x *= 0.999 / r;
                y *= 0.999 / r;
            }
            const double z = std::sqrt(std::max(0.0, 1.0 - x * x - y * y));
            const double lambert = std::max(0.0, x * light[0] + y * light[1] + z * light[2]);
            const double blinn = std::pow(std::max(0.0, x * half[0] + y * half[1] + z * half[2]),
                                          material.shininess);
            const double rim = material.rim * std::pow(1.0 - z, 3.0);
            for (const double channel : base) {
                const double lit = channel * (material.ambient + material.diffuse * lambert) +
                                   material.specular * blinn + rim;
                pixels.push_back(
                    static_cast<unsigned char>(std::clamp(lit, 0.0, 1.0) * 255.0 + 0.5));
            }
        }
    }
    return pixels;
}

/// The renderer's built-in sky as an equirectangular image, top row first.
bool writeHdr(const std::string& path, int width) {
    const std::vector<float> texels =
        Tumbra::Renderer3D::OpenGL::builtInEnvironmentImage(std::int32_t(width));
    // The built-in image starts at the bottom row, as GL's textures do.
    stbi_flip_vertically_on_write(1);
    const bool written = stbi_write_hdr(path.c_str(), width, width / 2, 3, texels.data()) != 0;
    stbi_flip_vertically_on_write(0);
    if (written) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

bool writePng(const std::string& path, int channels, const std::vector<unsigned char>& pixels,
              int size) {
    if (stbi_write_png(path.c_str(), size, size, channels, pixels.data(), size * channels))
        return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const std::vector<float> noise =
        Tumbra::Renderer3D::Raytracing::makeBlueNoise(kBlueNoiseSize, kBlueNoiseSeed);
    std::vector<unsigned char> grey(noise.size());
    std::transform(noise.begin(), noise.end(), grey.begin(),
                   [](float v) { return static_cast<unsigned char>(v * 256.0f); });
    if (!writePng(folder + "BlueNoise256.png", 1, grey, kBlueNoiseSize)) return 1;

    constexpr int kHues = 8;
    for (int i = 0; i < 32; ++i) {
        const Material& material = kMaterials[std::size_t(i / kHues)];
        const Rgb base = hue(double(i % kHues) / kHues, i % kHues == 0 ? 0.85 : 0.25);
        const std::string path = folder + std::to_string(i + 1) + ".png";
        if (!writePng(path, 3, matcap(material, base), kMatcapSize)) return 1;
    }
    if (!writeHdr(folder + "newport_loft.hdr", 512)) return 1;
    if (!writeHdr(folder + "newport_loft_low.hdr", 64)) return 1;
    return 0;
}
