#version 410

// Shifts the hue by u_hueDeg degrees and scales saturation and value of a
// premultiplied image; alpha stays.
uniform sampler2D u_inputTexture;
uniform float u_hueDeg;
uniform float u_lightness;
uniform float u_saturation;
uniform int u_width;
uniform int u_height;

layout(location = 0) out vec4 o_color;

vec3 rgbToHsv(vec3 c) {
    const float epsilon = 1e-10;
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + epsilon)), d / (q.x + epsilon), q.x);
}

vec3 hsvToRgb(vec3 c) {
    vec4 k = vec4(1.0, 2.0 / 3.0, 1.0 / 3.0, 3.0);
    vec3 p = abs(fract(c.xxx + k.xyz) * 6.0 - k.www);
    return c.z * mix(k.xxx, clamp(p - k.xxx, 0.0, 1.0), c.y);
}

void main() {
    ivec2 p = clamp(ivec2(gl_FragCoord.xy), ivec2(0), ivec2(u_width - 1, u_height - 1));
    vec4 source = texelFetch(u_inputTexture, p, 0);
    vec3 straight = source.a > 0.00001 ? source.rgb / source.a : vec3(0.0);
    vec3 hsv = rgbToHsv(straight);
    hsv.x = fract(hsv.x + u_hueDeg / 360.0);
    hsv.y = clamp(hsv.y * u_saturation, 0.0, 1.0);
    hsv.z = clamp(hsv.z * u_lightness, 0.0, 1.0);
    o_color = vec4(hsvToRgb(hsv) * source.a, source.a);
}
