#version 430

// One direction of the separable 11-tap Gaussian of gl_blur_simple.frag, as
// a compute pass from u_input into u_output (both the output's size).
layout(local_size_x = 8, local_size_y = 8) in;

layout(rgba16f, binding = 0) uniform writeonly image2D u_output;

uniform sampler2D u_input;
uniform vec2 u_direction;  // (1, 0) or (0, 1)

const float WEIGHTS[11] = float[](0.0088122293, 0.0271435771, 0.0651140566, 0.1216490730,
                                  0.1769983568, 0.2005654142, 0.1769983568, 0.1216490730,
                                  0.0651140566, 0.0271435771, 0.0088122293);

void main() {
    ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
    ivec2 size = imageSize(u_output);
    if (pixel.x >= size.x || pixel.y >= size.y) return;
    ivec2 last = size - 1;
    ivec2 direction = clamp(ivec2(round(u_direction)), ivec2(-1), ivec2(1));
    vec4 sum = vec4(0.0);
    for (int i = -5; i <= 5; ++i) {
        ivec2 p = clamp(pixel + i * direction, ivec2(0), last);
        sum += texelFetch(u_input, p, 0) * WEIGHTS[i + 5];
    }
    imageStore(u_output, pixel, sum);
}
