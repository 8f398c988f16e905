#version 410

// A mesh at u_mvp; with u_useOffset, instance i is shifted on screen by the
// whole-pixel offset in row i of column (u_outlineThickness - 1) of the
// offset table.
layout(location = 0) in vec3 a_position;

uniform mat4 u_mvp;
uniform float u_depthOffset;
uniform float u_viewportWidth;
uniform float u_viewportHeight;
uniform bool u_useOffset;
uniform int u_outlineThickness;
uniform isampler2D u_outlineOffsetsTexture;

void main() {
    vec4 clip = u_mvp * vec4(a_position, 1.0);
    clip.z -= u_depthOffset;
    if (u_useOffset) {
        ivec2 offset = texelFetch(u_outlineOffsetsTexture,
                                  ivec2(u_outlineThickness - 1, gl_InstanceID), 0).xy;
        clip.x += 2.0 * float(offset.x) / u_viewportWidth * clip.w;
        clip.y += 2.0 * float(offset.y) / u_viewportHeight * clip.w;
    }
    gl_Position = clip;
}
