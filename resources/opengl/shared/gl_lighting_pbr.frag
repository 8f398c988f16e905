#version 410

// Physically based lighting of the G-buffer: GGX distribution, Smith
// geometry with Schlick-GGX, Schlick Fresnel, one white directional light
// and the image-based environment (or the background gradient) as ambient
// light; tone mapped and gamma corrected. World space throughout.
in vec2 v_uv;

uniform sampler2D u_colorTexture;
uniform sampler2D u_normalTexture;
uniform sampler2D u_positionTexture;
uniform sampler2D u_shadowTexture;
uniform samplerCube u_irradianceMap;
uniform samplerCube u_prefilterMap;
uniform sampler2D u_brdfLUT;
uniform sampler2D u_ssaoTexture;

uniform float u_roughness;  // 0.0001 to 0.9999
uniform float u_metallic;   // 0.0001 to 0.9999
uniform bool u_useEnvironmentMap;
uniform vec3 u_skyColor;
uniform vec3 u_horizonColor;
uniform vec3 u_groundColor;
uniform vec3 u_lightDir;
uniform vec3 u_viewPos;
uniform mat4 u_view;

layout(location = 0) out vec4 o_color;

const float PI = 3.14159265359;
const float MAX_REFLECTION_LOD = 4.0;

vec3 sphericalGradient(vec3 d, vec3 sky, vec3 horizon, vec3 ground) {
    d = normalize(d);
    sky = clamp(sky, 0.0, 1.0);
    horizon = clamp(horizon, 0.0, 1.0);
    ground = clamp(ground, 0.0, 1.0);
    float up = clamp(d.y, 0.0, 1.0);
    float down = clamp(-d.y, 0.0, 1.0);
    float horizonWeight = 1.0 - abs(d.y);
    float topWeight = smoothstep(0.0, 1.0, up);
    float bottomWeight = smoothstep(0.0, 1.0, down);
    return (sky * topWeight + ground * bottomWeight + horizon * horizonWeight) /
           (topWeight + bottomWeight + horizonWeight);
}

float distributionGGX(float NdotH, float roughness) {
    float a = roughness * roughness;
    float a2 = a * a;
    float denom = NdotH * NdotH * (a2 - 1.0) + 1.0;
    return a2 / (PI * denom * denom);
}

float geometrySchlickGGX(float NdotX, float k) {
    return NdotX / (NdotX * (1.0 - k) + k);
}

void main() {
    vec3 normal = texture(u_normalTexture, v_uv).xyz;
    if (dot(normal, normal) < 1e-6) discard;
    vec3 N = normalize(normal);
    vec3 base = pow(texture(u_colorTexture, v_uv).rgb, vec3(2.2));
    vec3 worldPos = texture(u_positionTexture, v_uv).xyz;
    float shadow = texture(u_shadowTexture, v_uv).r;
    float occlusion = texture(u_ssaoTexture, v_uv).r;

    vec3 V = normalize(u_viewPos - worldPos);
    vec3 R = reflect(-V, N);
    vec3 L = u_lightDir;
    vec3 H = normalize(V + L);
    vec3 radiance = vec3(1.0) * 5.0;
    float NdotV = max(dot(N, V), 0.0);
    float NdotL = max(dot(N, L), 0.0);

    vec3 F0 = mix(vec3(0.04), base, u_metallic);
    float D = distributionGGX(max(dot(N, H), 0.0), u_roughness);
    float k = (u_roughness + 1.0) * (u_roughness + 1.0) / 8.0;
    float G = geometrySchlickGGX(NdotV, k) * geometrySchlickGGX(NdotL, k);
    vec3 F = F0 + (1.0 - F0) * pow(clamp(1.0 - max(dot(H, V), 0.0), 0.0, 1.0), 5.0);
    vec3 specular = D * G * F / (4.0 * NdotV * NdotL + 0.0001);
    vec3 kD = (vec3(1.0) - F) * (1.0 - u_metallic);
    vec3 direct = (kD * base / PI + specular) * radiance * NdotL;

    vec3 Fr = F0 + (max(vec3(1.0 - u_roughness), F0) - F0) * pow(1.0 - NdotV, 5.0);
    vec3 kDr = (vec3(1.0) - Fr) * (1.0 - u_metallic);
    vec3 diffuse = texture(u_irradianceMap, N).rgb * base;
    vec3 reflection;
    if (u_useEnvironmentMap) {
        reflection = textureLod(u_prefilterMap, R, u_roughness * MAX_REFLECTION_LOD).rgb;
    } else {
        reflection = sphericalGradient(R, u_skyColor, u_horizonColor, u_groundColor);
    }
    vec2 brdf = texture(u_brdfLUT, vec2(NdotV, u_roughness)).rg;
    vec3 indirectSpecular = reflection * (Fr * brdf.r + brdf.g);
    vec3 ambient = kDr * diffuse + indirectSpecular;

    vec3 color = (direct * max(min(shadow, NdotL), 0.0) + ambient) * occlusion;
    color = color / (color + vec3(1.0));
    color = pow(color, vec3(1.0 / 2.2));
    o_color = vec4(color, 1.0);
}
