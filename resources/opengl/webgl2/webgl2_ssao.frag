#version 410

// Screen-space ambient occlusion (1 = unoccluded) of the viewport: 16
// hemisphere samples around each view-space point, turned per pixel by blue
// noise shifted by the frame's seed.
in vec2 v_uv;

uniform sampler2D normalTexture;
uniform sampler2D depthTexture;
uniform sampler2D viewSpacePositionTexture;
uniform sampler2D blueNoiseTexture;

uniform mat4 u_projection;
uniform mat4 u_view;
uniform vec2 u_viewportRatio;
uniform float u_renderTargetWidth;
uniform float u_renderTargetHeight;
uniform float u_ssaoStrength;
uniform int u_noiseSeed;
uniform vec3 u_samples[16];

layout(location = 0) out vec4 o_color;

const int KERNEL_SIZE = 16;
const float RADIUS = 0.25;
const float BIAS = 0.085;

int xorshift(int seed) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
}

void main() {
    vec2 uv = v_uv * u_viewportRatio;
    vec3 f = texture(viewSpacePositionTexture, uv).xyz;
    vec3 normal = texture(normalTexture, uv).xyz;
    if (dot(normal, normal) < 1e-6) discard;
    vec3 n = normalize(mat3(u_view) * normalize(normal));

    int seed = int(gl_FragCoord.x) + int(gl_FragCoord.y) * int(u_renderTargetWidth) + u_noiseSeed;
    seed = xorshift(seed);
    float offsetX = fract(float(seed) * 0.00001);
    seed = xorshift(seed);
    float offsetY = fract(float(seed) * 0.00001);
    float angle = texture(blueNoiseTexture, vec2(offsetX, offsetY)).r * 6.2831853;
    vec3 random = vec3(cos(angle), sin(angle), 0.0);
    vec3 tangent = normalize(random - n * dot(random, n));
    vec3 bitangent = cross(n, tangent);
    mat3 frame = mat3(tangent, bitangent, n);

    float occlusion = 0.0;
    for (int i = 0; i < KERNEL_SIZE; ++i) {
        vec3 samplePos = f + frame * u_samples[i] * RADIUS;
        vec4 offset = u_projection * vec4(samplePos, 1.0);
        offset.xyz /= offset.w;
        offset.xyz = offset.xyz * 0.5 + 0.5;
        offset.xy *= u_viewportRatio;
        float d = texture(viewSpacePositionTexture, offset.xy).z;
        float valid = d < 0.0 ? 1.0 : 0.0;
        float rangeCheck = clamp(RADIUS / abs(f.z - d), 0.0, 1.0);
        occlusion += (d >= samplePos.z + BIAS ? 1.0 : 0.0) * rangeCheck * valid;
    }
    float value = mix(1.0, 1.0 - occlusion / float(KERNEL_SIZE), u_ssaoStrength);
    o_color = vec4(value, value, value, 1.0);
}
