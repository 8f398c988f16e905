#version 410

// The image's pixel times u_intensity, colour and alpha (premultiplied).
uniform sampler2D u_blurredTexture;
uniform float u_intensity;
uniform int u_width;
uniform int u_height;

layout(location = 0) out vec4 o_color;

void main() {
    ivec2 p = clamp(ivec2(gl_FragCoord.xy), ivec2(0), ivec2(u_width - 1, u_height - 1));
    o_color = texelFetch(u_blurredTexture, p, 0) * u_intensity;
}
