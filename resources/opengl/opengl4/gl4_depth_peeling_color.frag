#version 450

// One peel: the nearest fragment behind the layer peeled before (its depth
// in u_previousDepth) and in front of the opaque geometry (the G-buffer's
// depth), premultiplied, with its window depth.
in vec4 v_color;

layout(binding = 0) uniform sampler2D u_hostDepth;
layout(binding = 1) uniform sampler2D u_previousDepth;
layout(binding = 2) uniform sampler2D u_gBufferDepth;
uniform bool u_hostDepthDiscard;

layout(location = 0) out vec4 o_color;
layout(location = 1) out vec4 o_depth;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    if (u_hostDepthDiscard && texelFetch(u_hostDepth, texel, 0).r < 1.0) discard;
    float current = gl_FragCoord.z;
    if (current <= texelFetch(u_previousDepth, texel, 0).r) discard;
    if (current >= texelFetch(u_gBufferDepth, texel, 0).r) discard;
    o_color = vec4(v_color.rgb * v_color.a, v_color.a);
    o_depth = vec4(current, 0.0, 0.0, 0.0);
}
