#version 410

// The unit quad over the viewport; uv covers the viewport's part of the
// G-buffer, with the four diagonal neighbours one texel away.
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;

uniform float u_viewportWidth;   // pixels
uniform float u_viewportHeight;  // pixels
uniform float u_gBufferWidth;    // pixels
uniform float u_gBufferHeight;   // pixels

out vec2 v_uv;
out vec2 v_uvTopLeft;
out vec2 v_uvTopRight;
out vec2 v_uvBottomLeft;
out vec2 v_uvBottomRight;

void main() {
    v_uv = a_uv * vec2(u_viewportWidth / u_gBufferWidth, u_viewportHeight / u_gBufferHeight);
    vec2 texel = vec2(1.0 / u_gBufferWidth, 1.0 / u_gBufferHeight);
    v_uvTopLeft = v_uv + vec2(-1.0, 1.0) * texel;
    v_uvTopRight = v_uv + vec2(1.0, 1.0) * texel;
    v_uvBottomLeft = v_uv + vec2(-1.0, -1.0) * texel;
    v_uvBottomRight = v_uv + vec2(1.0, -1.0) * texel;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
