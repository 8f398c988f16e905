#version 430

// Darkens the lit image by the shadow mask in place: out = lit x (ambient +
// (1 - ambient) x visibility), visibility 1 where the light reaches.
layout(local_size_x = 8, local_size_y = 8) in;

layout(rgba16f, binding = 0) uniform image2D u_lit;

uniform sampler2D u_shadowMask;
uniform float u_ambient;

void main() {
    ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
    ivec2 size = imageSize(u_lit);
    if (pixel.x >= size.x || pixel.y >= size.y) return;
    float visibility = texelFetch(u_shadowMask, pixel, 0).r;
    vec4 lit = imageLoad(u_lit, pixel);
    imageStore(u_lit, pixel, vec4(lit.rgb * (u_ambient + (1.0 - u_ambient) * visibility), lit.a));
}
