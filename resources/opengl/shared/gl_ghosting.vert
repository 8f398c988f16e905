#version 410

// A ghost mesh at u_mvp, pulled toward the camera by half the depth offset.
layout(location = 0) in vec3 a_position;

uniform mat4 u_mvp;
uniform float u_depthOffset;

void main() {
    vec4 clip = u_mvp * vec4(a_position, 1.0);
    clip.z -= 0.5 * u_depthOffset;
    gl_Position = clip;
}
