#version 410

// One direction of a separable 11-tap Gaussian over the rectangle
// (0, 0) .. (u_width - 1, u_height - 1) pixels of the input.
uniform sampler2D u_inputTexture;
uniform int u_width;
uniform int u_height;
uniform vec2 u_direction;  // (1, 0) or (0, 1)

layout(location = 0) out vec4 o_color;

const float WEIGHTS[11] = float[](0.0088122293, 0.0271435771, 0.0651140566, 0.1216490730,
                                  0.1769983568, 0.2005654142, 0.1769983568, 0.1216490730,
                                  0.0651140566, 0.0271435771, 0.0088122293);

void main() {
    ivec2 last = ivec2(u_width - 1, u_height - 1);
    ivec2 pixel = clamp(ivec2(gl_FragCoord.xy), ivec2(0), last);
    ivec2 direction = clamp(ivec2(round(u_direction)), ivec2(-1), ivec2(1));
    vec4 sum = vec4(0.0);
    for (int i = -5; i <= 5; ++i) {
        ivec2 p = clamp(pixel + i * direction, ivec2(0), last);
        sum += texelFetch(u_inputTexture, p, 0) * WEIGHTS[i + 5];
    }
    o_color = sum;
}
