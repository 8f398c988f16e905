#version 410

// The instance colour as it is (alpha kept, no blending); with
// u_hostDepthDiscard, nothing where the host drew.
in vec4 v_color;

uniform sampler2D u_hostDepthTexture;
uniform bool u_hostDepthDiscard;

layout(location = 0) out vec4 o_color;

void main() {
    if (u_hostDepthDiscard) {
        vec2 uv = gl_FragCoord.xy / vec2(textureSize(u_hostDepthTexture, 0));
        if (texture(u_hostDepthTexture, uv).r < 1.0) discard;
    }
    o_color = v_color;
}
