#version 410

// One opaque colour everywhere: u_color, RGB from 0 to 1.
uniform vec3 u_color;

layout(location = 0) out vec4 o_color;

void main() {
    o_color = vec4(u_color, 1.0);
}
