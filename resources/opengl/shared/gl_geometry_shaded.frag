#version 410

// The G-buffer outputs in draw-buffer order: colour, normal, world position,
// view-space position, kinematic mask.
in vec3 v_normal;
in vec3 v_worldPosition;
in vec3 v_viewPosition;

uniform vec3 u_color;
uniform int u_kinematic;

layout(location = 0) out vec4 o_color;
layout(location = 1) out vec4 o_normal;
layout(location = 2) out vec4 o_position;
layout(location = 3) out vec4 o_viewPosition;
layout(location = 4) out float o_kinematic;

void main() {
    o_color = vec4(u_color, 1.0);
    o_normal = vec4(normalize(v_normal), 1.0);
    o_position = vec4(v_worldPosition, 1.0);
    o_viewPosition = vec4(v_viewPosition, 1.0);
    o_kinematic = float(u_kinematic);
}
