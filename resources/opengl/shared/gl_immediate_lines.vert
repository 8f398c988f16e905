#version 410

// Thick-line vertices: each copy of a segment shifted on screen by its
// pixel offset, at any depth. No depth offset.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_offset;

uniform mat4 u_projectionView;
uniform float u_viewportWidth;
uniform float u_viewportHeight;

out vec4 v_color;

void main() {
    vec4 clip = u_projectionView * vec4(a_position, 1.0);
    clip.x += 2.0 / u_viewportWidth * a_offset.x * clip.w;
    clip.y += 2.0 / u_viewportHeight * a_offset.y * clip.w;
    gl_Position = clip;
    v_color = a_color;
}
