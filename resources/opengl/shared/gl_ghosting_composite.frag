#version 410

// The ghost image over the lit image: a ghost shows where one was drawn
// (r + g + b at least 0.001) and the kinematic mask is at least 0.5 (nothing
// or a kinematic body there), never over the simulated bodies.
uniform sampler2D u_kinematicMaskTexture;
uniform sampler2D u_ghostingTexture;

in vec2 v_uv;

layout(location = 0) out vec4 o_color;

void main() {
    vec4 ghost = texture(u_ghostingTexture, v_uv);
    float mask = texture(u_kinematicMaskTexture, v_uv).r;
    bool exists = ghost.r + ghost.g + ghost.b >= 0.001;
    o_color = vec4(ghost.rgb, exists && mask >= 0.5 ? ghost.a : 0.0);
}
