#version 410

// A cube around the capture camera; WorldPos is the direction of the texel.
layout(location = 0) in vec3 a_position;

uniform mat4 projection;
uniform mat4 view;

out vec3 WorldPos;

void main() {
    WorldPos = a_position;
    gl_Position = projection * view * vec4(WorldPos, 1.0);
}
