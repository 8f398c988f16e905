#version 410

// A copy of the occlusion over the viewport: the blur's radius is 0.
in vec2 v_uv;

uniform sampler2D ssaoTexture;
uniform sampler2D depthTexture;
uniform sampler2D normalTexture;
uniform float blurDirX;
uniform float blurDirY;
uniform float u_renderTargetWidth;
uniform float u_renderTargetHeight;
uniform vec2 u_viewportRatio;

layout(location = 0) out vec4 o_color;

const int BLUR_RADIUS = 0;

void main() {
    vec2 uv = v_uv * u_viewportRatio;
    vec2 texel = vec2(blurDirX / u_renderTargetWidth, blurDirY / u_renderTargetHeight);
    float sum = 0.0;
    for (int i = -BLUR_RADIUS; i <= BLUR_RADIUS; ++i) {
        sum += texture(ssaoTexture, uv + float(i) * texel).r;
    }
    o_color = vec4(sum / float(2 * BLUR_RADIUS + 1), 0.0, 0.0, 1.0);
}
