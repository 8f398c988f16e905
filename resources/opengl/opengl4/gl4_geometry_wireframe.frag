#version 450

// The instance colour; with u_hostDepthDiscard, nothing where the host drew
// (its depth below 1).
in vec4 v_color;

layout(binding = 0) uniform sampler2D u_hostDepth;
uniform bool u_hostDepthDiscard;

layout(location = 0) out vec4 o_color;

void main() {
    if (u_hostDepthDiscard) {
        vec2 uv = gl_FragCoord.xy / vec2(textureSize(u_hostDepth, 0));
        if (texture(u_hostDepth, uv).r < 1.0) discard;
    }
    o_color = v_color;
}
