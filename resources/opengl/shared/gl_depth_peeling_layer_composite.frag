#version 410

// A peeled layer into the composite (blended under it) and its depth as the
// previous depth of the next peel; nothing where the layer is empty.
uniform sampler2D u_peelLayerColor;
uniform sampler2D u_currentDepth;

layout(location = 0) out vec4 o_composite;
layout(location = 1) out vec4 o_previousDepth;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    float depth = texelFetch(u_currentDepth, texel, 0).r;
    if (depth == 0.0) discard;
    o_composite = texelFetch(u_peelLayerColor, texel, 0);
    o_previousDepth = vec4(depth, 0.0, 0.0, 0.0);
}
