#version 410

// Instanced lines: the model matrix (columns at 4 to 7), colour (8) and
// pixel offset (9) per instance, shifted by whole pixels at any depth.
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
layout(location = 8) in vec4 a_color;
layout(location = 9) in ivec4 a_offset;

uniform mat4 u_projectionView;
uniform float u_depthOffset;
uniform float u_viewportWidth;
uniform float u_viewportHeight;

out vec4 v_color;

void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 clip = u_projectionView * model * vec4(a_position, 1.0);
    clip.x += 2.0 / u_viewportWidth * float(a_offset.x) * clip.w;
    clip.y += 2.0 / u_viewportHeight * float(a_offset.y) * clip.w;
    clip.z -= u_depthOffset;
    gl_Position = clip;
    v_color = a_color;
}
