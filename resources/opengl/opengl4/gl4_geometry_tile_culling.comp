#version 430

// One work group per 32 x 32 screen tile, each invocation a 4 x 4 block:
// the tile's texel of the geometry mask becomes 1 when any of its pixels
// holds a G-buffer normal, else 0.
layout(local_size_x = 8, local_size_y = 8) in;

layout(binding = 0, r8) uniform writeonly image2D u_geometryMask;
layout(binding = 1) uniform sampler2D u_normal;

const int kTileSize = 32;
const int kBlock = 4;

shared uint s_geometry;

void main() {
    if (gl_LocalInvocationIndex == 0u) s_geometry = 0u;
    barrier();
    ivec2 size = textureSize(u_normal, 0);
    ivec2 origin = ivec2(gl_WorkGroupID.xy) * kTileSize + ivec2(gl_LocalInvocationID.xy) * kBlock;
    for (int y = 0; y < kBlock; ++y) {
        for (int x = 0; x < kBlock; ++x) {
            ivec2 pixel = origin + ivec2(x, y);
            if (pixel.x >= size.x || pixel.y >= size.y) continue;
            vec3 normal = texelFetch(u_normal, pixel, 0).xyz;
            if (dot(normal, normal) > 1e-6) atomicOr(s_geometry, 1u);
        }
    }
    barrier();
    if (gl_LocalInvocationIndex == 0u)
        imageStore(u_geometryMask, ivec2(gl_WorkGroupID.xy), vec4(float(s_geometry), 0.0, 0.0, 1.0));
}
