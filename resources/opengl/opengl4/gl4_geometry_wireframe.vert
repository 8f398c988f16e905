#version 450

// Instanced lines: each instance's model matrix and colour from the storage
// buffer, shifted by whole pixels in screen space at any depth.
layout(location = 0) in vec3 a_position;

struct Instance {
    mat4 model;
    vec4 color;
    ivec2 offset;
    vec2 reserved;
};

layout(std430, binding = 0) readonly buffer InstanceData {
    Instance instances[];
};

uniform mat4 u_projectionView;
uniform float u_depthOffset;
uniform float u_viewportWidth;
uniform float u_viewportHeight;
uniform int u_baseInstance;

out vec4 v_color;

void main() {
    Instance instance = instances[gl_InstanceID + u_baseInstance];
    vec4 clip = u_projectionView * instance.model * vec4(a_position, 1.0);
    clip.x += 2.0 / u_viewportWidth * float(instance.offset.x) * clip.w;
    clip.y += 2.0 / u_viewportHeight * float(instance.offset.y) * clip.w;
    clip.z -= u_depthOffset;
    gl_Position = clip;
    v_color = instance.color;
}
