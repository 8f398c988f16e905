#version 430

// Stand-in: compiles and links until the pass that uses this program is written.
layout(local_size_x = 8, local_size_y = 8) in;

void main() {
}
