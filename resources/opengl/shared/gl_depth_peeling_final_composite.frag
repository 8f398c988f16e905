#version 410

// The premultiplied composite of the peeled layers, blended over the lit image.
uniform sampler2D u_peelLayerComposite;

layout(location = 0) out vec4 o_color;

void main() {
    o_color = texelFetch(u_peelLayerComposite, ivec2(gl_FragCoord.xy), 0);
}
