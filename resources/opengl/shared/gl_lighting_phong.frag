#version 410

// Phong lighting of the G-buffer. Colours are RGB from 0 to 1; positions
// and directions are world space; u_lightDir points towards the light.
in vec2 v_uv;

uniform sampler2D u_colorTexture;
uniform sampler2D u_normalTexture;
uniform sampler2D u_positionTexture;
uniform sampler2D u_shadowTexture;  // 1 = lit
uniform sampler2D u_ssaoTexture;    // 1 = unoccluded

uniform vec3 u_viewPos;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform float u_ambientStrength;
uniform float u_diffuseStrength;
uniform float u_specularStrength;

layout(location = 0) out vec4 o_color;

void main() {
    vec3 normal = texture(u_normalTexture, v_uv).xyz;
    if (dot(normal, normal) < 1e-6) discard;
    vec3 n = normalize(normal);
    vec3 base = texture(u_colorTexture, v_uv).rgb;
    vec3 worldPos = texture(u_positionTexture, v_uv).xyz;
    float s = texture(u_shadowTexture, v_uv).r;
    float o = texture(u_ssaoTexture, v_uv).r;

    float ndotl = dot(n, u_lightDir);
    vec3 ambient = u_ambientStrength * u_lightColor * base;
    vec3 diffuse = u_lightColor * u_diffuseStrength;
    vec3 V = normalize(u_viewPos - worldPos);
    vec3 H = normalize(u_lightDir + V);
    vec3 specular = pow(max(dot(n, H), 0.0), 64.0) * u_lightColor * u_specularStrength;
    vec3 color = (ambient + (diffuse + specular) * max(min(s, ndotl), 0.0) * base) * o;
    o_color = vec4(color, 1.0);
}
