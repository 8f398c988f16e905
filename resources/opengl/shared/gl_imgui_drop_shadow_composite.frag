#version 410

// The original image over its shadow, premultiplied: the shadow is the
// blurred image's alpha read u_offsetPx (whole pixels) back, widened by the
// spread and tinted with the shadow colour.
uniform sampler2D u_originalTexture;
uniform sampler2D u_shadowTexture;
uniform vec2 u_offsetPx;
uniform vec3 u_shadowColorRgb;
uniform float u_shadowColorAlpha;
uniform float u_shadowSpread;
uniform int u_width;
uniform int u_height;

layout(location = 0) out vec4 o_color;

ivec2 clampToImage(ivec2 p) {
    return clamp(p, ivec2(0), ivec2(u_width - 1, u_height - 1));
}

void main() {
    ivec2 p = clampToImage(ivec2(gl_FragCoord.xy));
    ivec2 offset = ivec2(round(u_offsetPx));
    vec4 s = texelFetch(u_shadowTexture, clampToImage(p - offset), 0);
    float mask = clamp(s.a * (1.0 + max(0.0, u_shadowSpread)), 0.0, 1.0);
    vec4 shadow = vec4(u_shadowColorRgb * u_shadowColorAlpha * mask, u_shadowColorAlpha * mask);
    vec4 source = texelFetch(u_originalTexture, p, 0);
    o_color = source + shadow * (1.0 - source.a);
}
