#version 410

// One triangle that covers the viewport, made from the vertex index alone
// (no vertex buffer): corners (-1, -1), (3, -1) and (-1, 3) in clip space.
// v_uv runs from 0 to 1 across the viewport.
out vec2 v_uv;

void main() {
    v_uv = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
