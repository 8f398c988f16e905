#version 430

// A check of compute support: writes each texel's own coordinates, divided
// by the image size, into red and green, and 1 into blue and alpha.
layout(local_size_x = 8, local_size_y = 8) in;

layout(rgba16f, binding = 0) uniform writeonly image2D u_output;

void main() {
    ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
    ivec2 size = imageSize(u_output);
    if (pixel.x >= size.x || pixel.y >= size.y) return;
    imageStore(u_output, pixel, vec4(vec2(pixel) / vec2(size), 1.0, 1.0));
}
