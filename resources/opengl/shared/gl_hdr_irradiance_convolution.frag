#version 410

// The cosine-weighted mean of the environment over the hemisphere of each
// direction (diffuse irradiance / pi, times pi).
in vec3 WorldPos;

uniform samplerCube environmentMap;

layout(location = 0) out vec4 o_color;

const float PI = 3.14159265359;

void main() {
    vec3 N = normalize(WorldPos);
    vec3 right = normalize(cross(vec3(0.0, 1.0, 0.0), N));
    vec3 up = normalize(cross(N, right));
    const float step = 0.025;
    vec3 sum = vec3(0.0);
    float count = 0.0;
    for (float phi = 0.0; phi < 2.0 * PI; phi += step) {
        for (float theta = 0.0; theta < 0.5 * PI; theta += step) {
            vec3 tangentSample = vec3(sin(theta) * cos(phi), sin(theta) * sin(phi), cos(theta));
            vec3 sampleVec = tangentSample.x * right + tangentSample.y * up + tangentSample.z * N;
            sum += texture(environmentMap, sampleVec).rgb * cos(theta) * sin(theta);
            count += 1.0;
        }
    }
    o_color = vec4(PI * sum / count, 1.0);
}
