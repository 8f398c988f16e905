#version 410

// One triangle that covers the viewport, made from the vertex index alone
// (no vertex buffer): corners (-1, -1), (3, -1) and (-1, 3) in clip space.
// v_uv runs from 0 to u_viewportRatio across the viewport, so that it covers
// the viewport's part of render-target-sized textures.
uniform vec2 u_viewportRatio;

out vec2 v_uv;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner * u_viewportRatio;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
