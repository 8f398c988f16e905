#version 410

// The shadow factor (red, 1 = lit) from five cascaded shadow maps with a
// slope-scaled bias per cascade and 3 x 3 percentage-closer filtering.
in vec2 v_uv;

uniform sampler2D u_shadowMap0;
uniform sampler2D u_shadowMap1;
uniform sampler2D u_shadowMap2;
uniform sampler2D u_shadowMap3;
uniform sampler2D u_shadowMap4;
uniform sampler2D u_normalTexture;
uniform sampler2D u_positionTexture;
uniform sampler2D u_depthTexture;

uniform int u_cascadeCount;
uniform float u_farPlane;
uniform vec3 u_lightDir;
uniform mat4 u_view;
uniform float u_cascadePlaneDistances[16];
uniform float u_biasScale;  // the scene's scale: camera distance / 25
uniform mat4 u_lightSpaceMatrix0;
uniform mat4 u_lightSpaceMatrix1;
uniform mat4 u_lightSpaceMatrix2;
uniform mat4 u_lightSpaceMatrix3;
uniform mat4 u_lightSpaceMatrix4;

layout(location = 0) out vec4 o_color;

const float BIAS_CONSTANT[5] = float[](0.0005, 0.001, 0.002, 0.02, 0.04);
const float BIAS_SCALE[5] = float[](1.325, 1.5, 1.75, 2.0, 2.25);

mat4 lightSpaceMatrix(int layer) {
    if (layer == 0) return u_lightSpaceMatrix0;
    if (layer == 1) return u_lightSpaceMatrix1;
    if (layer == 2) return u_lightSpaceMatrix2;
    if (layer == 3) return u_lightSpaceMatrix3;
    return u_lightSpaceMatrix4;
}

float storedDepth(int layer, vec2 uv) {
    if (layer == 0) return texture(u_shadowMap0, uv).r;
    if (layer == 1) return texture(u_shadowMap1, uv).r;
    if (layer == 2) return texture(u_shadowMap2, uv).r;
    if (layer == 3) return texture(u_shadowMap3, uv).r;
    return texture(u_shadowMap4, uv).r;
}

// 0 = lit, 1 = shadowed.
float shadowAmount(vec3 p, vec3 n) {
    float viewDepth = abs((u_view * vec4(p, 1.0)).z);
    int layer = u_cascadeCount;
    for (int i = 0; i < u_cascadeCount; ++i) {
        if (viewDepth < u_cascadePlaneDistances[i]) {
            layer = i;
            break;
        }
    }
    // Beyond the last split no map covers the fragment: lit.
    if (layer >= u_cascadeCount) return 0.0;

    vec4 lightSpace = lightSpaceMatrix(layer) * vec4(p, 1.0);
    vec3 projected = lightSpace.xyz / lightSpace.w * 0.5 + 0.5;
    if (projected.z > 1.0) return 0.0;

    float slopeBias = max(0.05 * (1.0 - dot(n, u_lightDir)), BIAS_CONSTANT[layer]);
    float bias = slopeBias * BIAS_SCALE[layer] * u_biasScale / u_cascadePlaneDistances[layer];

    vec2 texel = 1.0 / vec2(textureSize(u_shadowMap0, 0));
    float shadow = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            float depth = storedDepth(layer, projected.xy + vec2(x, y) * texel);
            shadow += (projected.z - bias) > depth ? 1.0 : 0.0;
        }
    }
    return shadow / 9.0;
}

void main() {
    vec3 p = texture(u_positionTexture, v_uv).xyz;
    vec3 n = normalize(texture(u_normalTexture, v_uv).xyz);
    o_color = vec4(1.0 - shadowAmount(p, n), 0.0, 0.0, 1.0);
}
