#version 410

// The background: the environment map along the view ray (physically based
// model) or a gradient of three colours over the ray's height, dithered.
uniform int u_lightingModel;
uniform mat4 u_projection;
uniform mat4 u_view;
uniform mat4 u_inverseView;
uniform vec3 u_cameraForward;
uniform vec2 u_viewportSize;  // pixels
uniform vec3 u_skyColor;
uniform vec3 u_horizonColor;
uniform vec3 u_groundColor;
uniform bool u_useEnvironmentMap;
uniform bool u_backgroundBlurUsesMipmaps;
uniform float u_backgroundBlurFactor;
uniform samplerCube u_envMapTexture;

layout(location = 0) out vec4 o_color;

vec3 sphericalGradient(vec3 d, vec3 sky, vec3 horizon, vec3 ground) {
    d = normalize(d);
    sky = clamp(sky, 0.0, 1.0);
    horizon = clamp(horizon, 0.0, 1.0);
    ground = clamp(ground, 0.0, 1.0);
    float up = clamp(d.y, 0.0, 1.0);
    float down = clamp(-d.y, 0.0, 1.0);
    float horizonWeight = 1.0 - abs(d.y);
    float topWeight = smoothstep(0.0, 1.0, up);
    float bottomWeight = smoothstep(0.0, 1.0, down);
    return (sky * topWeight + ground * bottomWeight + horizon * horizonWeight) /
           (topWeight + bottomWeight + horizonWeight);
}

void main() {
    vec2 ndc = gl_FragCoord.xy / u_viewportSize * 2.0 - 1.0;
    vec3 ray;
    if (abs(u_projection[3][3]) < 1e-6) {
        ray = normalize(vec3(ndc.x / u_projection[0][0], ndc.y / u_projection[1][1], -1.0));
    } else {
        float aspect = u_viewportSize.x / u_viewportSize.y;
        float t = tan(radians(30.0));
        ray = normalize(vec3(ndc.x * aspect * t, ndc.y * t, -1.0));
    }
    vec3 world = mat3(u_inverseView) * ray;

    vec3 color;
    if (u_lightingModel == 1 && u_useEnvironmentMap) {
        float level = 0.0;
        if (u_backgroundBlurUsesMipmaps) {
            float size = float(textureSize(u_envMapTexture, 0).x);
            level = clamp(u_backgroundBlurFactor, 0.0, 1.0) * log2(size);
        }
        color = textureLod(u_envMapTexture, world, level).rgb;
        color = color / (color + vec3(1.0));
        color = pow(color, vec3(1.0 / 2.2));
    } else {
        color = sphericalGradient(world, u_skyColor, u_horizonColor, u_groundColor);
    }
    float n = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    color += (n - 0.5) * 0.001;
    o_color = vec4(color, 1.0);
}
