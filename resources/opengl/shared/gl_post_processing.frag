#version 410

// The final image: fast approximate anti-aliasing of the lit image, a dither
// of at most one 8-bit step everywhere and a fine grain on geometry.
in vec2 v_uv;
in vec2 v_uvTopLeft;
in vec2 v_uvTopRight;
in vec2 v_uvBottomLeft;
in vec2 v_uvBottomRight;

uniform sampler2D u_lightingTexture;
uniform sampler2D u_normalTexture;
uniform sampler2D u_blueNoiseTexture;     // 64 x 64
uniform sampler2D u_blueNoise256Texture;  // 256 x 256
uniform float u_gBufferWidth;
uniform float u_gBufferHeight;
uniform int u_noiseSeed;

layout(location = 0) out vec4 o_color;

const vec3 LUMA = vec3(0.299, 0.587, 0.114);
const float SPAN_MAX = 8.0;
const float REDUCE_MIN = 1.0 / 128.0;
const float REDUCE_MUL = 1.0 / 8.0;
const float DITHER = 1.0 / 255.0;
const float GRAIN = 0.02;

vec3 antiAliased() {
    vec2 texel = vec2(1.0 / u_gBufferWidth, 1.0 / u_gBufferHeight);
    vec3 rgbTL = texture(u_lightingTexture, v_uvTopLeft).rgb;
    vec3 rgbTR = texture(u_lightingTexture, v_uvTopRight).rgb;
    vec3 rgbBL = texture(u_lightingTexture, v_uvBottomLeft).rgb;
    vec3 rgbBR = texture(u_lightingTexture, v_uvBottomRight).rgb;
    vec3 rgbM = texture(u_lightingTexture, v_uv).rgb;
    float lumaTL = dot(rgbTL, LUMA);
    float lumaTR = dot(rgbTR, LUMA);
    float lumaBL = dot(rgbBL, LUMA);
    float lumaBR = dot(rgbBR, LUMA);
    float lumaM = dot(rgbM, LUMA);
    float lumaMin = min(lumaM, min(min(lumaTL, lumaTR), min(lumaBL, lumaBR)));
    float lumaMax = max(lumaM, max(max(lumaTL, lumaTR), max(lumaBL, lumaBR)));

    vec2 direction = vec2(-((lumaTL + lumaTR) - (lumaBL + lumaBR)),
                          (lumaTL + lumaBL) - (lumaTR + lumaBR));
    float reduce = max((lumaTL + lumaTR + lumaBL + lumaBR) * (REDUCE_MUL * 0.25), REDUCE_MIN);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-SPAN_MAX), vec2(SPAN_MAX)) * texel;

    vec3 A = 0.5 * (texture(u_lightingTexture, v_uv + direction * (1.0 / 3.0 - 0.5)).rgb +
                    texture(u_lightingTexture, v_uv + direction * (2.0 / 3.0 - 0.5)).rgb);
    vec3 B = A * 0.5 + 0.25 * (texture(u_lightingTexture, v_uv - direction * 0.5).rgb +
                               texture(u_lightingTexture, v_uv + direction * 0.5).rgb);
    float lumaB = dot(B, LUMA);
    return (lumaB < lumaMin || lumaB > lumaMax) ? A : B;
}

void main() {
    float alpha = texture(u_lightingTexture, v_uv).a;
    vec3 color = antiAliased();

    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 noiseSize = textureSize(u_blueNoiseTexture, 0);
    color += texelFetch(u_blueNoiseTexture, pixel % noiseSize, 0).r * DITHER;

    vec3 normal = texture(u_normalTexture, v_uv).xyz;
    if (dot(normal, normal) >= 1e-6) {
        ivec2 q = (pixel + ivec2(u_noiseSeed * 131, u_noiseSeed * 719)) & 255;
        float n = texelFetch(u_blueNoise256Texture, q, 0).r - 0.5;
        color = clamp(color + 2.0 * GRAIN * n, 0.0, 1.0);
    }
    o_color = vec4(color, alpha);
}
