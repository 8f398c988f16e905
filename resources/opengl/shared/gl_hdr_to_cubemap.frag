#version 410

// An equirectangular image onto the faces of a cube map.
in vec3 WorldPos;

uniform sampler2D equirectangularMap;

layout(location = 0) out vec4 o_color;

const vec2 INV_ATAN = vec2(0.1591, 0.3183);

void main() {
    vec3 d = normalize(WorldPos);
    vec2 uv = vec2(atan(d.z, d.x), asin(d.y)) * INV_ATAN + 0.5;
    o_color = vec4(texture(equirectangularMap, uv).rgb, 1.0);
}
