#version 410

// One triangle that covers the viewport, made from the vertex index alone:
// corners (-1, -1), (3, -1) and (-1, 3) in clip space, v_uv from 0 to 1.
out vec2 v_uv;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
