#version 430

// Screen-space ambient occlusion (red, 1 = unoccluded): 16 hemisphere
// samples around each view-space point, turned per pixel by blue noise.
layout(local_size_x = 8, local_size_y = 8) in;

layout(r32f, binding = 0) uniform writeonly image2D u_output;

uniform sampler2D u_normalTexture;             // world normal, zero = no geometry
uniform sampler2D u_depthTexture;
uniform sampler2D u_blueNoiseTexture;
uniform sampler2D u_positionTexture;
uniform sampler2D u_viewSpacePositionTexture;  // z < 0 in front of the camera

uniform mat4 u_projection;
uniform mat4 u_view;
uniform float u_viewportWidth;       // pixels
uniform float u_viewportHeight;      // pixels
uniform vec2 u_viewportRatio;
uniform float u_renderTargetWidth;   // pixels
uniform float u_renderTargetHeight;  // pixels
uniform float u_ssaoStrength;
uniform vec3 u_samples[16];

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
    ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
    if (pixel.x >= int(u_viewportWidth) || pixel.y >= int(u_viewportHeight)) return;
    vec2 uv = (vec2(pixel) + 0.5) / vec2(u_renderTargetWidth, u_renderTargetHeight);
    vec3 normal = texture(u_normalTexture, uv).xyz;
    if (dot(normal, normal) < 1e-6) {
        imageStore(u_output, pixel, vec4(1.0));
        return;
    }
    vec3 n = normalize(mat3(u_view) * normalize(normal));
    vec3 f = texture(u_viewSpacePositionTexture, uv).xyz;

    int seed = pixel.x + pixel.y * textureSize(u_normalTexture, 0).x;
    seed = xorshift(seed);
    float offsetX = fract(float(seed) * 0.00001);
    seed = xorshift(seed);
    float offsetY = fract(float(seed) * 0.00001);
    float noise = texture(u_blueNoiseTexture, vec2(offsetX, offsetY)).r;
    float angle = noise * 6.2831853;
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
        vec3 sampleNormal = texture(u_normalTexture, offset.xy).xyz;
        if (sampleNormal == vec3(0.0)) continue;
        float d = texture(u_viewSpacePositionTexture, offset.xy).z;
        float rangeCheck = smoothstep(0.0, 1.0, RADIUS / abs(f.z - d));
        occlusion += (d >= samplePos.z + BIAS ? 1.0 : 0.0) * rangeCheck;
    }
    float value = 1.0 - occlusion / float(KERNEL_SIZE);
    value = mix(1.0, value, u_ssaoStrength);
    imageStore(u_output, pixel, vec4(value, 0.0, 0.0, 1.0));
}
