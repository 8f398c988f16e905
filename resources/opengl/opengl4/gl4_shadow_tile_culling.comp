#version 430

// The mean shadow factor of each 32 x 32 tile over the pixels the first
// trace pass wrote (blue noise at least 0.65).
layout(local_size_x = 8, local_size_y = 8) in;

layout(r32f, binding = 0) uniform image2D u_tileMean;

uniform sampler2D u_shadowTexture;
uniform sampler2D u_blueNoiseTexture;

shared float s_sums[64];
shared float s_counts[64];

void main() {
    ivec2 tile = ivec2(gl_WorkGroupID.xy);
    ivec2 size = textureSize(u_shadowTexture, 0);
    ivec2 first = tile * 32 + ivec2(gl_LocalInvocationID.xy) * 4;
    float sum = 0.0;
    float count = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            ivec2 p = first + ivec2(x, y);
            if (p.x >= size.x || p.y >= size.y) continue;
            if (texelFetch(u_blueNoiseTexture, p % 64, 0).r < 0.65) continue;
            sum += texelFetch(u_shadowTexture, p, 0).r;
            count += 1.0;
        }
    }
    s_sums[gl_LocalInvocationIndex] = sum;
    s_counts[gl_LocalInvocationIndex] = count;
    barrier();
    if (gl_LocalInvocationIndex != 0u) return;
    float total = 0.0;
    float totalCount = 0.0;
    for (int i = 0; i < 64; ++i) {
        total += s_sums[i];
        totalCount += s_counts[i];
    }
    imageStore(u_tileMean, tile, vec4(totalCount > 0.0 ? total / totalCount : 0.0));
}
