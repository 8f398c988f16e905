#version 430

// One direction of the edge-aware separable denoiser of the ray-traced
// shadow: 7 taps, widening with the distance from the camera and the
// light's size, weighted by the likeness of shadow, normal and position.
layout(local_size_x = 8, local_size_y = 8) in;

layout(r32f, binding = 0) uniform writeonly image2D u_output;

uniform sampler2D u_inputTexture;
uniform sampler2D u_normalTexture;
uniform sampler2D u_depthTexture;
uniform sampler2D u_positionTexture;
uniform sampler2D u_tileMeanTexture;

uniform vec3 u_viewPos;
uniform float u_lightSize;
uniform int u_pixelStride;
uniform vec2 u_filterDirection;

const float SIGMA_SHADOW = 0.4;
const float SIGMA_NORMAL = 0.1;
const float SIGMA_POSITION = 0.05;
const float VARIANCE_INFLUENCE = 1.0;
const float NEAR_DISTANCE = 0.001;
const float FAR_DISTANCE = 5.0;
const float DISTANCE_INFLUENCE = 2.0;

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
    float variance = mean * (1.0 - mean);
    if (variance == 0.0) {
        imageStore(u_output, pixel, vec4(mean));
        return;
    }
    float distanceFactor = clamp((length(u_viewPos - position) - NEAR_DISTANCE) /
                                     (FAR_DISTANCE - NEAR_DISTANCE), 0.0, 1.0);
    float varianceModulation = mix(1.0, 1.0 / VARIANCE_INFLUENCE, clamp(variance / 0.25, 0.0, 1.0));
    float distanceModulation = mix(1.0, 1.0 + DISTANCE_INFLUENCE, distanceFactor);
    float modulation = varianceModulation * distanceModulation;
    float sigmaShadow = SIGMA_SHADOW * modulation;
    float sigmaNormal = SIGMA_NORMAL * modulation;
    float sigmaPosition = SIGMA_POSITION * modulation;
    sigmaShadow *= sigmaShadow;
    sigmaNormal *= sigmaNormal;
    sigmaPosition *= sigmaPosition;
    float kernelScale = mix(0.25, 1.0, clamp((u_lightSize - 1.0) / 9.0, 0.0, 1.0));

    float sum = 0.0;
    float weightSum = 0.0;
    for (int i = -3; i <= 3; ++i) {
        vec2 sampleUv =
            uv + u_filterDirection * float(i * u_pixelStride) * kernelScale / vec2(size);
        float s = texture(u_inputTexture, sampleUv).r;
        vec3 n = texture(u_normalTexture, sampleUv).xyz;
        vec3 p = texture(u_positionTexture, sampleUv).xyz;
        float ds = s - centre;
        vec3 dn = n - normal;
        vec3 dp = p - position;
        float weight = exp(-ds * ds / max(sigmaShadow, 1e-6)) *
                       exp(-dot(dn, dn) / max(sigmaNormal, 1e-6)) *
                       exp(-dot(dp, dp) / max(sigmaPosition, 1e-6));
        sum += weight * s;
        weightSum += weight;
    }
    imageStore(u_output, pixel, vec4(weightSum > 1e-6 ? sum / weightSum : centre));
}
