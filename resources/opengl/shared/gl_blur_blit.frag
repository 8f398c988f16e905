#version 410

// Copies the lower-left u_srcWidth x u_srcHeight region of the input onto the
// viewport, filtered by the input's own filter, never reading beyond the region.
in vec2 v_uv;

uniform sampler2D u_inputTexture;
uniform float u_srcWidth;
uniform float u_srcHeight;
uniform float u_dstWidth;
uniform float u_dstHeight;

layout(location = 0) out vec4 o_color;

void main() {
    vec2 size = vec2(textureSize(u_inputTexture, 0));
    vec2 source = vec2(u_srcWidth, u_srcHeight);
    vec2 uv = clamp(v_uv * source / size, 0.5 / size, (source - 0.5) / size);
    o_color = texture(u_inputTexture, uv);
}
