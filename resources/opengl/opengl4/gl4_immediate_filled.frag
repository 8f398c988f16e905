#version 450

// The premultiplied instance colour and the window depth (read by the
// peeling); with u_hostDepthDiscard, nothing where the host drew.
in vec4 v_color;

layout(binding = 0) uniform sampler2D u_hostDepth;
uniform bool u_hostDepthDiscard;

layout(location = 0) out vec4 o_color;
layout(location = 1) out vec4 o_depth;

void main() {
    if (u_hostDepthDiscard && texelFetch(u_hostDepth, ivec2(gl_FragCoord.xy), 0).r < 1.0) discard;
    o_color = vec4(v_color.rgb * v_color.a, v_color.a);
    o_depth = vec4(gl_FragCoord.z, 0.0, 0.0, 0.0);
}
