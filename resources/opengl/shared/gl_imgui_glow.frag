#version 410

// One direction of a separable gaussian blur over whole pixels: the sum of
// the texels at p + i * direction, i in -radius..radius, weighted by
// exp(-0.5 i^2 / sigma^2) and normalised. Reads past the edge clamp to it.
uniform sampler2D u_inputTexture;
uniform vec2 u_direction;
uniform int u_radius;
uniform float u_sigma;
uniform int u_width;
uniform int u_height;

layout(location = 0) out vec4 o_color;

ivec2 clampToImage(ivec2 p) {
    return clamp(p, ivec2(0), ivec2(u_width - 1, u_height - 1));
}

void main() {
    ivec2 p = clampToImage(ivec2(gl_FragCoord.xy));
    ivec2 direction = ivec2(clamp(round(u_direction), vec2(-1.0), vec2(1.0)));
    int radius = clamp(u_radius, 1, 64);
    float sigma = max(u_sigma, 0.0001);
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int i = -64; i <= 64; ++i) {
        if (abs(i) > radius) continue;
        float w = exp(-0.5 * float(i * i) / (sigma * sigma));
        sum += texelFetch(u_inputTexture, clampToImage(p + i * direction), 0) * w;
        weights += w;
    }
    o_color = weights > 0.0 ? sum / weights : vec4(0.0);
}
