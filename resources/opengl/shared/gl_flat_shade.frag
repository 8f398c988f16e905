#version 410

// Stand-in lighting: the G-buffer colour lit by the ambient term plus a
// diffuse term of one directional light, where the G-buffer holds geometry.
uniform sampler2D u_color;
uniform sampler2D u_normal;
uniform vec3 u_lightDirection;  // world space, the way the light shines
uniform float u_ambient;
uniform float u_diffuse;

layout(location = 0) out vec4 o_color;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    vec3 normal = texelFetch(u_normal, texel, 0).xyz;
    if (dot(normal, normal) <= 1e-6) discard;
    vec3 toLight = -normalize(u_lightDirection);
    float shade = u_ambient + u_diffuse * max(dot(normalize(normal), toLight), 0.0);
    o_color = vec4(min(texelFetch(u_color, texel, 0).rgb * shade, vec3(1.0)), 1.0);
}
