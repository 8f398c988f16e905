#version 430

// Spreads the remaining ray budget evenly over the pixels of the penumbra
// tiles (mean strictly between 0 and 1): at most 32 rays a pixel.
layout(local_size_x = 1, local_size_y = 1) in;

layout(r32f, binding = 0) uniform image2D u_tileMean;

layout(std430, binding = 6) buffer RayCount {
    uint currentRayCount;
    uint tileCount;
    uint maxRayCount;
    uint sampleCountPerPixel;
};

uniform int u_lightSize;

const uint PIXELS_PER_TILE = 1024u;
const uint MAX_SAMPLES = 32u;

void main() {
    if (u_lightSize == 0) {
        sampleCountPerPixel = 1u;
        return;
    }
    ivec2 size = imageSize(u_tileMean);
    uint penumbra = 0u;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float mean = imageLoad(u_tileMean, ivec2(x, y)).r;
            if (mean != 0.0 && mean != 1.0) ++penumbra;
        }
    }
    uint samples = 0u;
    if (penumbra > 0u) {
        uint remaining = maxRayCount > currentRayCount ? maxRayCount - currentRayCount : 0u;
        samples = remaining / (penumbra * PIXELS_PER_TILE);
    }
    sampleCountPerPixel = penumbra > 0u ? min(samples + 1u, MAX_SAMPLES) : 1u;
    tileCount = penumbra;
}
