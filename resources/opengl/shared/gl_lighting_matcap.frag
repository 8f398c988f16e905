#version 410

// Matcap lighting: the view-space normal looks up a lit-sphere image of the
// matcap array, optionally taking the item's hue and saturation; shadows
// darken by at most a quarter.
in vec2 v_uv;

uniform sampler2D u_colorTexture;
uniform sampler2D u_normalTexture;
uniform sampler2D u_shadowTexture;
uniform sampler2DArray u_matcapTextureArray;
uniform sampler2D u_ssaoTexture;

uniform int u_matcapIndex;  // layer, clamped by the sampler to the last
uniform bool u_blendMapCapWithMarkerColor;
uniform vec3 u_lightDir;
uniform mat4 u_view;

layout(location = 0) out vec4 o_color;

float hueToRgb(float p, float q, float t) {
    if (t < 0.0) t += 1.0;
    if (t > 1.0) t -= 1.0;
    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
    if (t < 1.0 / 2.0) return q;
    if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

// The hue and saturation of `color` with the lightness of `luminance`.
vec3 luminosityBlend(vec3 color, vec3 luminance) {
    float L = (max(max(luminance.r, luminance.g), luminance.b) +
               min(min(luminance.r, luminance.g), luminance.b)) * 0.5;
    float hi = max(max(color.r, color.g), color.b);
    float lo = min(min(color.r, color.g), color.b);
    float d = hi - lo;
    float H = 0.0;
    float S = 0.0;
    if (d != 0.0) {
        if (hi == color.r) {
            H = mod((color.g - color.b) / d, 6.0);
        } else if (hi == color.g) {
            H = (color.b - color.r) / d + 2.0;
        } else {
            H = (color.r - color.g) / d + 4.0;
        }
        H /= 6.0;
        S = d / (1.0 - abs(2.0 * L - 1.0));
    }
    float q = L < 0.5 ? L * (1.0 + S) : L + S - L * S;
    float p = 2.0 * L - q;
    return vec3(hueToRgb(p, q, H + 1.0 / 3.0), hueToRgb(p, q, H), hueToRgb(p, q, H - 1.0 / 3.0));
}

void main() {
    vec3 normal = texture(u_normalTexture, v_uv).xyz;
    if (dot(normal, normal) < 1e-6) discard;
    vec3 n = normalize(normal);
    float shadow = texture(u_shadowTexture, v_uv).r;
    float occlusion = texture(u_ssaoTexture, v_uv).r;
    float shadowFactor = max(min(shadow, max(dot(n, u_lightDir), 0.0)), 0.0);

    vec2 uv = (u_view * vec4(n, 0.0)).xy * 0.5 + 0.5;
    vec3 matcap = texture(u_matcapTextureArray, vec3(uv.x, 1.0 - uv.y, float(u_matcapIndex))).rgb;
    if (u_blendMapCapWithMarkerColor) {
        matcap = luminosityBlend(texture(u_colorTexture, v_uv).rgb, matcap);
    }
    vec3 color = mix(matcap * shadowFactor, matcap, 0.75) * occlusion;
    o_color = vec4(color, 1.0);
}
