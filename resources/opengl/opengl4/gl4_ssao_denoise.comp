#version 430

// One direction of the edge-aware separable denoiser of the occlusion:
// 7 taps u_pixelStride pixels apart, weighted by the likeness of value,
// normal and world position.
layout(local_size_x = 8, local_size_y = 8) in;

layout(r32f, binding = 0) uniform writeonly image2D u_output;

uniform sampler2D u_inputTexture;
uniform sampler2D u_normalTexture;
uniform sampler2D u_depthTexture;
uniform sampler2D u_positionTexture;
uniform sampler2D u_tileMeanTexture;

uniform vec3 u_viewPos;
uniform int u_pixelStride;
uniform vec2 u_filterDirection;

const float SIGMA_VALUE = 0.4;
const float SIGMA_NORMAL = 0.1;
const float SIGMA_POSITION = 0.05;

void main() {
    ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
    ivec2 size = imageSize(u_output);
    if (pixel.x >= size.x || pixel.y >= size.y) return;
    vec2 uv = (vec2(pixel) + 0.5) / vec2(size);
    float centre = texture(u_inputTexture, uv).r;
    vec3 normal = normalize(texture(u_normalTexture, uv).xyz);
    vec3 position = texture(u_positionTexture, uv).xyz;

    vec2 tileUv = (vec2(pixel) / 32.0) / vec2(textureSize(u_tileMeanTexture, 0));
    float mean = texture(u_tileMeanTexture, tileUv).r;
    if (mean * (1.0 - mean) == 0.0) {
        imageStore(u_output, pixel, vec4(1.0));
        return;
    }
    float sum = 0.0;
    float weightSum = 0.0;
    for (int i = -3; i <= 3; ++i) {
        vec2 sampleUv = uv + u_filterDirection * float(i * u_pixelStride) / vec2(size);
        float value = texture(u_inputTexture, sampleUv).r;
        vec3 n = texture(u_normalTexture, sampleUv).xyz;
        vec3 p = texture(u_positionTexture, sampleUv).xyz;
        float dv = value - centre;
        vec3 dn = n - normal;
        vec3 dp = p - position;
        float weight = exp(-dv * dv / max(SIGMA_VALUE, 1e-6)) *
                       exp(-dot(dn, dn) / max(SIGMA_NORMAL, 1e-6)) *
                       exp(-dot(dp, dp) / max(SIGMA_POSITION, 1e-6));
        sum += weight * value;
        weightSum += weight;
    }
    imageStore(u_output, pixel, vec4(weightSum > 1e-6 ? sum / weightSum : centre));
}
