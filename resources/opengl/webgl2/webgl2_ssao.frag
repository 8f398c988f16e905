#version 410

// Stand-in: compiles and links until the pass that uses this program is written.
layout(location = 0) out vec4 o_color;

void main() {
    o_color = vec4(1.0, 0.0, 1.0, 1.0);
}
