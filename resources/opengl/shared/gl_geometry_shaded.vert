#version 410

// A lit mesh into the G-buffer: world and view-space positions and the
// world normal (the flat one, or smooth normal A with u_smoothShading).
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_smoothNormalA;
layout(location = 3) in vec3 a_smoothNormalB;

uniform mat4 u_projectionView;
uniform mat4 u_view;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform float u_depthOffset;
uniform int u_smoothShading;

out vec3 v_normal;
out vec3 v_worldPosition;
out vec3 v_viewPosition;

void main() {
    vec3 normal = u_smoothShading == 1 ? a_smoothNormalA : a_normal;
    v_normal = normalize(u_normalMatrix * normal);
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_viewPosition = (u_view * vec4(world.xyz, 1.0)).xyz;
    gl_Position = u_projectionView * world;
    gl_Position.z -= u_depthOffset;
}
